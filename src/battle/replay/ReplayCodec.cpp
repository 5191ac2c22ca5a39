/*
 * Turns a Replay into bytes and back. Encode appends the fields to one Writer and Decode takes
 * them from one Reader in the same order, so a change to the layout must be made on both sides.
 * Frames have their own pair of functions, which build the same table of stick readings as they
 * go, so the table itself is not stored. WriteFile and ReadFile wrap Encode and Decode with file
 * access and error texts.
 */
#include "battle/replay/ReplayCodec.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace battle {
namespace {

constexpr char Magic[4] = {'G', 'W', 'R', 'P'};
// Stick readings kept for one-byte references: the bot's sixteen headings and a keyboard's
// eight directions fit many times over.
constexpr std::size_t StickTableSize = 255;

// A run's first byte: two flags and, below 64, the run's length (0: a varint length follows).
// Then the frame time when it changes, and a table index or a new reading.
enum RunByte : std::uint8_t {
    NewDelta = 0x80,      // a float frame time follows
    StickLiteral = 0x40,  // two floats follow, and join the table; else a table index byte
    RunMask = 0x3f,
};

// Compares bits because == would not do: it takes 0.0 and -0.0 as equal, which would lose a sign
// in the file, and a NaN as unequal to itself.
bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool SameBits(engine::Vector2 a, engine::Vector2 b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y);
}

std::uint64_t Fnv1a(std::string_view bytes) {
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

class Writer {
  public:
    void Byte(std::uint8_t b) { _out.push_back(static_cast<char>(b)); }
    // Seven bits a byte, lowest first, with the top bit set while more follow: 300 is written as
    // 0xAC 0x02.
    void Varint(std::uint64_t v) {
        while (v >= 0x80) {
            Byte(static_cast<std::uint8_t>(v | 0x80));
            v >>= 7;
        }
        Byte(static_cast<std::uint8_t>(v));
    }
    void Fixed(std::uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) Byte(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void Float(float f) { Fixed(std::bit_cast<std::uint32_t>(f), 4); }
    void Double(double d) { Fixed(std::bit_cast<std::uint64_t>(d), 8); }
    void Text(std::string_view s) {
        Varint(s.size());
        _out.append(s);
    }
    std::string& Out() { return _out; }

  private:
    std::string _out;
};

// Reads a view it does not own, so the bytes must outlive it. The first error is kept, and reads
// after it return zero or an empty text. A caller may therefore read several fields and test
// Failed() once, but must test it before using a value as an index.
class Reader {
  public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    // Every read names the part being read, so the first failure says where the file ends.
    void Part(const char* part) { _part = part; }
    bool Failed() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }
    std::size_t Offset() const { return _at; }
    std::size_t Left() const { return _bytes.size() - _at; }

    void Fail(const std::string& what) {
        if (_error.empty())
            _error = std::string(_part) + ": " + what + " (at byte " + std::to_string(_at) + ")";
    }
    std::uint8_t Byte() {
        if (Failed()) return 0;
        if (_at >= _bytes.size()) {
            Fail("the file ends early");
            return 0;
        }
        return static_cast<std::uint8_t>(_bytes[_at++]);
    }
    // Ten groups of seven bits cover 64, so the last shift is 63; a tenth byte that still has its
    // top bit set is refused.
    std::uint64_t Varint() {
        std::uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const std::uint8_t b = Byte();
            if (Failed()) return 0;
            v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) return v;
        }
        Fail("a number runs over ten bytes");
        return 0;
    }
    // A count or index no larger than `limit`.
    std::uint64_t Count(std::uint64_t limit, const char* what) {
        const std::uint64_t v = Varint();
        if (!Failed() && v > limit)
            Fail(std::string(what) + " " + std::to_string(v) + " is over the limit of " +
                 std::to_string(limit));
        return Failed() ? 0 : v;
    }
    std::uint64_t Fixed(int bytes) {
        // Tests the whole width before touching a byte, so _at never passes the end and the
        // subtraction in Left() cannot wrap.
        if (Left() < static_cast<std::size_t>(bytes)) {
            Fail("the file ends early");
            _at = _bytes.size();
        }
        if (Failed()) return 0;
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(_bytes[_at++])) << (8 * i);
        return v;
    }
    float Float() { return std::bit_cast<float>(static_cast<std::uint32_t>(Fixed(4))); }
    double Double() { return std::bit_cast<double>(Fixed(8)); }
    std::string Text() {
        const std::uint64_t size = Varint();
        // Checked against what is left after the length itself.
        if (!Failed() && size > Left())
            Fail("a text of " + std::to_string(size) + " bytes runs past the end");
        if (Failed()) return {};
        std::string s(_bytes.substr(_at, size));
        _at += size;
        return s;
    }

  private:
    std::string_view _bytes;
    std::size_t _at = 0;
    const char* _part = "header";
    std::string _error;
};

// Cuts the frames into runs whose frame time and stick match bit for bit. Each run is a flag byte,
// then its length if long, its frame time if new, and its stick; DecodeFrames reads them in that
// order.
void EncodeFrames(Writer& w, const std::vector<ReplayFrame>& frames) {
    w.Varint(frames.size());
    std::vector<engine::Vector2> table;
    ReplayFrame last{0.0f, {}};
    bool first = true;
    for (std::size_t i = 0; i < frames.size();) {
        std::size_t run = 1;
        while (i + run < frames.size() && SameBits(frames[i + run].stick, frames[i].stick) &&
               SameBits(frames[i + run].deltaSeconds, frames[i].deltaSeconds))
            ++run;
        const ReplayFrame& f = frames[i];
        std::uint8_t flags = 0;
        if (first || !SameBits(f.deltaSeconds, last.deltaSeconds)) flags |= NewDelta;
        std::size_t index = table.size();
        for (std::size_t k = 0; k < table.size(); ++k)
            if (SameBits(table[k], f.stick)) {
                index = k;
                break;
            }
        if (index == table.size()) flags |= StickLiteral;
        // A run of 63 fits in the flag byte; one of 100 leaves the low six bits 0 and is followed
        // by the varint 100.
        w.Byte(static_cast<std::uint8_t>(flags | (run <= RunMask ? run : 0)));
        if (run > RunMask) w.Varint(run);
        if (flags & NewDelta) w.Float(f.deltaSeconds);
        if (!(flags & StickLiteral)) {
            w.Byte(static_cast<std::uint8_t>(index));
        } else {
            w.Float(f.stick.x);
            w.Float(f.stick.y);
            // A full table stays as it is: 255 entries give indexes 0 to 254, which fit a byte,
            // and later new readings are written out each time.
            if (table.size() < StickTableSize) table.push_back(f.stick);
        }
        last = f;
        first = false;
        i += run;
    }
}

// On failure `frames` may hold the runs read so far. Decode goes by the reader's error, not by
// this result, and drops the whole replay.
bool DecodeFrames(Reader& r, std::vector<ReplayFrame>& frames) {
    r.Part("frames");
    // The bytes left give no bound here, since a few of them can stand for a run of millions of
    // frames; the fixed limit caps the memory instead.
    const std::uint64_t count = r.Count(ReplayCodec::MaxFrames, "the frame count");
    frames.clear();
    std::vector<engine::Vector2> table;
    ReplayFrame current{0.0f, {}};
    bool first = true;
    while (!r.Failed() && frames.size() < count) {
        const std::uint8_t flags = r.Byte();
        std::uint64_t run = flags & RunMask;
        if (run == 0) {
            run = r.Count(count - frames.size(), "a run of frames");
            // Each run length has one spelling: 1 to 63 in the flag byte, more as a varint. This
            // also refuses a length of 0, which would add no frame.
            if (!r.Failed() && run <= RunMask) r.Fail("a short run written long");
        } else if (run > count - frames.size()) {
            r.Fail("a run of " + std::to_string(run) + " frames past the frame count");
        }
        if (first && !(flags & NewDelta)) r.Fail("the first run gives no frame time");
        if (r.Failed()) break;
        if (flags & NewDelta) current.deltaSeconds = r.Float();
        if (!(flags & StickLiteral)) {
            const std::uint8_t index = r.Byte();
            if (!r.Failed() && index >= table.size())
                r.Fail("stick reading " + std::to_string(index) + " not seen before");
            if (r.Failed()) break;
            current.stick = table[index];
        } else {
            current.stick.x = r.Float();
            current.stick.y = r.Float();
            // Must fill as EncodeFrames fills its table, with the same readings, order and cap, or
            // later indexes point at the wrong stick.
            if (table.size() < StickTableSize) table.push_back(current.stick);
        }
        // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
        if (!(current.deltaSeconds >= 0.0f && current.deltaSeconds <= 10.0f))
            r.Fail("a frame time out of range");
        if (r.Failed()) break;
        frames.insert(frames.end(), run, current);
        first = false;
    }
    return !r.Failed();
}

}  // namespace

std::string ReplayCodec::Encode(const Replay& replay) {
    Writer w;
    w.Out().append(Magic, sizeof Magic);
    w.Fixed(Replay::FormatVersion, 2);
    w.Fixed(replay.contentVersion, 8);
    w.Fixed(replay.seed, 8);
    // Chapter numbers can be negative, as for the endless dungeons. Through uint32_t, -1 takes
    // five bytes, not the ten of a sign-extended 64-bit value, and Decode casts it back.
    w.Varint(static_cast<std::uint32_t>(replay.chapter));
    w.Byte(
        static_cast<std::uint8_t>((replay.monstersEnabled ? 1 : 0) | (replay.bossAtStart ? 2 : 0)));
    w.Varint(replay.profile.size());
    for (const auto& [key, text] : replay.profile) {
        w.Text(key);
        w.Text(text);
    }
    for (std::uint32_t word : replay.random.words) w.Fixed(word, 4);
    w.Double(replay.fixedAccumulator);
    w.Float(replay.timerSecond);
    w.Float(replay.timerSecondsInMinute);
    EncodeFrames(w, replay.frames);
    w.Varint(replay.buttonPaths.size());
    for (const std::string& path : replay.buttonPaths) w.Text(path);
    w.Varint(replay.events.size());
    int lastFrame = 0;
    for (const ReplayEvent& e : replay.events) {
        // Stores the step from the previous event's frame: frames 5, 5 and 12 are written as 5, 0
        // and 7. Events must be in frame order, as a step backwards wraps to a huge number that
        // Decode refuses.
        w.Varint(static_cast<std::uint32_t>(e.frame - lastFrame));
        w.Byte(static_cast<std::uint8_t>(e.kind));
        w.Varint(e.value);
        lastFrame = e.frame;
    }
    w.Varint(replay.frameHashes.size());
    w.Out().append(reinterpret_cast<const char*>(replay.frameHashes.data()),
                   replay.frameHashes.size());
    w.Fixed(replay.finalHash, 8);
    w.Text(replay.summary);
    // The hash is computed before Fixed appends it, so it covers everything but itself.
    w.Fixed(Fnv1a(w.Out()), 8);
    return std::move(w.Out());
}

// Fills a local Replay and moves it to `out` at the very end, so a false return leaves the
// caller's replay untouched.
bool ReplayCodec::Decode(std::string_view bytes, Replay& out, std::string& error) {
    if (bytes.size() < sizeof Magic + 2 || std::memcmp(bytes.data(), Magic, sizeof Magic) != 0) {
        error = "not a replay file (it does not start with GWRP)";
        return false;
    }
    // With at least 14 bytes, taking off the 8-byte checksum still leaves the magic and the
    // version.
    if (bytes.size() < sizeof Magic + 2 + 8) {
        error = "the replay is cut short (" + std::to_string(bytes.size()) + " bytes)";
        return false;
    }
    // The reader sees the body without its checksum, so Left() measures just the fields.
    Reader r(bytes.substr(0, bytes.size() - 8));
    r.Fixed(4);
    const auto version = static_cast<std::uint16_t>(r.Fixed(2));
    // Checked before the other fields and the checksum, so a file in another format is reported as
    // that and not as damaged.
    if (version == 0 || version > Replay::FormatVersion) {
        error = "replay format version " + std::to_string(version) +
                " is not one this build reads (1 to " + std::to_string(Replay::FormatVersion) + ")";
        return false;
    }
    Replay replay;
    replay.contentVersion = r.Fixed(8);
    replay.seed = r.Fixed(8);
    replay.chapter = static_cast<int>(static_cast<std::uint32_t>(r.Varint()));
    const std::uint8_t flags = r.Byte();
    if (!r.Failed() && flags > 3) r.Fail("unknown battle flags " + std::to_string(flags));
    replay.monstersEnabled = flags & 1;
    replay.bossAtStart = flags & 2;
    r.Part("profile");
    // A field is two texts with at least one length byte each, so more than Left() / 2 fields
    // cannot fit.
    const std::uint64_t fields = r.Count(r.Left() / 2, "the profile's field count");
    for (std::uint64_t i = 0; i < fields && !r.Failed(); ++i) {
        std::string key = r.Text();
        std::string text = r.Text();
        if (!r.Failed() && !replay.profile.emplace(std::move(key), std::move(text)).second)
            r.Fail("a field given twice");
    }
    r.Part("start");
    for (std::uint32_t& word : replay.random.words) word = static_cast<std::uint32_t>(r.Fixed(4));
    replay.fixedAccumulator = r.Double();
    replay.timerSecond = r.Float();
    replay.timerSecondsInMinute = r.Float();
    if (!r.Failed() && replay.random == engine::RandomState{})
        r.Fail("the random state is all zero");
    DecodeFrames(r, replay.frames);
    r.Part("buttons");
    const std::uint64_t paths = r.Count(r.Left(), "the button count");
    for (std::uint64_t i = 0; i < paths && !r.Failed(); ++i) replay.buttonPaths.push_back(r.Text());
    r.Part("events");
    // An event takes at least three bytes: frame step, kind and value.
    const std::uint64_t events = r.Count(r.Left() / 3, "the event count");
    std::uint64_t frame = 0;
    for (std::uint64_t i = 0; i < events && !r.Failed(); ++i) {
        ReplayEvent e;
        frame += r.Count(replay.frames.size(), "an event's frame step");
        const std::uint8_t kind = r.Byte();
        e.value = static_cast<std::uint32_t>(r.Count(0xffffffffu, "an event's value"));
        if (r.Failed()) break;
        // A frame equal to the count is accepted: with 100 frames, numbered 0 to 99, an event at
        // 100 comes once they have all played.
        if (frame > replay.frames.size())
            r.Fail("an event after the last frame");
        else if (kind < 1 || kind > 3)
            r.Fail("unknown event kind " + std::to_string(kind));
        else if (kind == 1 && e.value >= replay.buttonPaths.size())
            r.Fail("a click on button " + std::to_string(e.value) + " of " +
                   std::to_string(replay.buttonPaths.size()));
        e.frame = static_cast<int>(frame);
        e.kind = static_cast<ReplayEvent::Kind>(kind);
        replay.events.push_back(e);
    }
    r.Part("frame hashes");
    const std::uint64_t hashes = r.Count(r.Left(), "the hash count");
    if (!r.Failed() && hashes != replay.frames.size())
        r.Fail(std::to_string(hashes) + " hashes for " + std::to_string(replay.frames.size()) +
               " frames");
    for (std::uint64_t i = 0; i < hashes && !r.Failed(); ++i)
        replay.frameHashes.push_back(r.Byte());
    r.Part("end");
    replay.finalHash = r.Fixed(8);
    replay.summary = r.Text();
    if (!r.Failed() && r.Left() != 0) r.Fail(std::to_string(r.Left()) + " bytes after the end");
    if (r.Failed()) {
        error = "the replay is malformed or cut short: " + r.Error();
        return false;
    }
    // Last: a body that reads as a replay but was altered (a flipped bit, a forged input).
    const std::uint64_t stored = Reader(bytes.substr(bytes.size() - 8)).Fixed(8);
    // Comparing the checksum after parsing lets a cut file be reported with the part and the byte,
    // not just as damaged.
    if (stored != Fnv1a(bytes.substr(0, bytes.size() - 8))) {
        error = "the replay is damaged: its checksum does not match its contents";
        return false;
    }
    out = std::move(replay);
    return true;
}

bool ReplayCodec::WriteFile(const std::string& path, const Replay& replay, std::string& error) {
    const std::string bytes = Encode(replay);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        error = "cannot write the replay " + path;
        return false;
    }
    return true;
}

bool ReplayCodec::ReadFile(const std::string& path, Replay& replay, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the replay " + path;
        return false;
    }
    std::ostringstream bytes;
    // An empty file makes this insertion fail and leaves the string empty; Decode then refuses it
    // as not a replay.
    bytes << file.rdbuf();
    if (!Decode(bytes.str(), replay, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace battle
