#pragma once
// The Lua scripts the store runs in Redis: each checks its conditions before its first write,
// so a refused operation changes nothing, and each touches the keys of one hash tag only.
namespace server {

struct CloudScripts {
    // KEYS save, meta; ARGV field, json, stamp, base revision ('' unknown), max children.
    // Two devices: the copy with the newer login stamp stays, the other is kept beside it.
    static constexpr const char* SaveCopy = R"lua(
local rev = tonumber(redis.call('HGET', KEYS[2], 'rev') or '0')
local stamp = tonumber(redis.call('HGET', KEYS[2], 'stamp') or '0')
local incoming = tonumber(ARGV[3])
local current = redis.call('HGET', KEYS[1], ARGV[1])
if (not current) or ARGV[4] == tostring(rev) or current == ARGV[2] then
  redis.call('HSET', KEYS[1], ARGV[1], ARGV[2])
  redis.call('HSET', KEYS[2], 'rev', rev + 1, 'stamp', incoming)
  return {rev + 1, 'written'}
end
if redis.call('HLEN', KEYS[1]) >= tonumber(ARGV[5]) then return redis.error_reply('FULL') end
if incoming > stamp then
  redis.call('HSET', KEYS[1], ARGV[1] .. '.older.' .. stamp .. '.' .. rev, current)
  redis.call('HSET', KEYS[1], ARGV[1], ARGV[2])
  redis.call('HSET', KEYS[2], 'rev', rev + 1, 'stamp', incoming)
  return {rev + 1, 'newer'}
end
redis.call('HSET', KEYS[1], ARGV[1] .. '.older.' .. incoming .. '.' .. rev, ARGV[2])
return {rev, 'older'}
)lua";

    // KEYS hash; ARGV field, expected json ('' absent), new json ('' removes), max children.
    // 0 when the field changed since it was read.
    static constexpr const char* FieldSwap = R"lua(
local cur = redis.call('HGET', KEYS[1], ARGV[1]) or ''
if cur ~= ARGV[2] then return 0 end
if ARGV[3] == '' then redis.call('HDEL', KEYS[1], ARGV[1]) return 1 end
if cur == '' and redis.call('HLEN', KEYS[1]) >= tonumber(ARGV[4]) then
  return redis.error_reply('FULL')
end
redis.call('HSET', KEYS[1], ARGV[1], ARGV[3])
return 1
)lua";

    // KEYS save, meta; ARGV stamp, then field/json pairs: the whole copy replaced.
    static constexpr const char* SaveReplace = R"lua(
redis.call('DEL', KEYS[1])
for i = 2, #ARGV, 2 do redis.call('HSET', KEYS[1], ARGV[i], ARGV[i + 1]) end
local rev = redis.call('HINCRBY', KEYS[2], 'rev', 1)
redis.call('HSET', KEYS[2], 'stamp', ARGV[1])
return rev
)lua";

    // KEYS rank, row; ARGV player, value ('' none), then field/json pairs. A value below the
    // stored best is refused; ZADD GT keeps the best.
    static constexpr const char* RowWrite = R"lua(
if ARGV[2] ~= '' then
  local cur = redis.call('ZSCORE', KEYS[1], ARGV[1])
  if cur and tonumber(ARGV[2]) < tonumber(cur) then return redis.error_reply('FALLS ' .. cur) end
end
for i = 3, #ARGV, 2 do redis.call('HSET', KEYS[2], ARGV[i], ARGV[i + 1]) end
if ARGV[2] ~= '' then redis.call('ZADD', KEYS[1], 'GT', ARGV[2], ARGV[1]) end
return 1
)lua";

    // KEYS row hashes: the fields of each.
    static constexpr const char* RowsRead = R"lua(
local out = {}
for i, key in ipairs(KEYS) do out[i] = redis.call('HGETALL', key) end
return out
)lua";

    // KEYS rank; ARGV player, top count: the top with scores, the player's rank and value,
    // and the table's size.
    static constexpr const char* Standing = R"lua(
local top = redis.call('ZREVRANGE', KEYS[1], 0, tonumber(ARGV[2]) - 1, 'WITHSCORES')
local rank = redis.call('ZREVRANK', KEYS[1], ARGV[1])
local score = redis.call('ZSCORE', KEYS[1], ARGV[1])
return {top, rank or -1, score or '', redis.call('ZCARD', KEYS[1])}
)lua";
};

}  // namespace server
