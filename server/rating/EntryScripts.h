#pragma once
// The Lua scripts of the rating entries' queue. Every key carries the one hash tag
// {rating-entries}, so a script's keys share a cluster slot; entry hashes are named inside
// the scripts from the prefix they are given.
namespace server {

struct EntryScripts {
    // KEYS player's pending set, entry, queue; ARGV max pending, id, player, mode, wave, row,
    // replay, now ms. Refused (BUSY n) when the player already has the most waiting.
    static constexpr const char* Submit = R"lua(
local waiting = redis.call('SCARD', KEYS[1])
if waiting >= tonumber(ARGV[1]) then return redis.error_reply('BUSY ' .. waiting) end
if redis.call('EXISTS', KEYS[2]) == 1 then return redis.error_reply('TAKEN') end
redis.call('HSET', KEYS[2], 'player', ARGV[3], 'mode', ARGV[4], 'wave', ARGV[5],
  'row', ARGV[6], 'replay', ARGV[7], 'status', 'pending', 'submitted', ARGV[8])
redis.call('SADD', KEYS[1], ARGV[2])
redis.call('RPUSH', KEYS[3], ARGV[2])
return 1
)lua";

    // KEYS queue, leases; ARGV now ms, lease deadline ms, entry key prefix. Entries whose
    // lease ran out (their worker's process died) go back on the queue first; then the next
    // pending entry is leased: {id, {player, mode, wave, row, replay}}, or nil.
    static constexpr const char* Take = R"lua(
local expired = redis.call('ZRANGEBYSCORE', KEYS[2], '-inf', ARGV[1])
for _, id in ipairs(expired) do
  redis.call('ZREM', KEYS[2], id)
  redis.call('RPUSH', KEYS[1], id)
end
while true do
  local id = redis.call('LPOP', KEYS[1])
  if not id then return false end
  local key = ARGV[3] .. id
  if redis.call('HGET', key, 'status') == 'pending' then
    redis.call('ZADD', KEYS[2], ARGV[2], id)
    return {id, redis.call('HMGET', key, 'player', 'mode', 'wave', 'row', 'replay')}
  end
end
)lua";

    // KEYS entry, player's pending set, leases; ARGV id, status, reason, wave reached, seconds
    // kept, now ms. Settles a pending entry once: 0 when it was settled already.
    static constexpr const char* Settle = R"lua(
if redis.call('HGET', KEYS[1], 'status') ~= 'pending' then return 0 end
redis.call('HSET', KEYS[1], 'status', ARGV[2], 'reason', ARGV[3], 'reached', ARGV[4],
  'settled', ARGV[6])
redis.call('HDEL', KEYS[1], 'replay')
redis.call('SREM', KEYS[2], ARGV[1])
redis.call('ZREM', KEYS[3], ARGV[1])
redis.call('EXPIRE', KEYS[1], ARGV[5])
return 1
)lua";
};

}  // namespace server
