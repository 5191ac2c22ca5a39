#pragma once
// An owned hiredis reply, or the reason there is none (the connection failed).
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <hiredis/hiredis.h>

namespace server {

class RedisReply {
  public:
    RedisReply() = default;
    explicit RedisReply(redisReply* reply) : _reply(reply, &freeReplyObject) {}
    static RedisReply Failed(std::string why) {
        RedisReply reply;
        reply._failure = std::move(why);
        return reply;
    }

    // False when no reply came back (connection lost or timed out).
    bool Arrived() const { return _reply != nullptr; }
    const std::string& Failure() const { return _failure; }
    const redisReply* Get() const { return _reply.get(); }

    bool IsError() const { return _reply && _reply->type == REDIS_REPLY_ERROR; }
    bool IsNil() const { return _reply && _reply->type == REDIS_REPLY_NIL; }
    std::string_view Text() const {
        return _reply && _reply->str ? std::string_view(_reply->str, _reply->len)
                                     : std::string_view();
    }
    long long Integer() const { return _reply ? _reply->integer : 0; }
    std::size_t Size() const { return _reply ? _reply->elements : 0; }
    // An element of an array reply, borrowed.
    static std::string_view TextOf(const redisReply* element) {
        return element && element->str ? std::string_view(element->str, element->len)
                                       : std::string_view();
    }
    const redisReply* At(std::size_t index) const { return _reply->element[index]; }

  private:
    std::shared_ptr<redisReply> _reply;
    std::string _failure;
};

}  // namespace server
