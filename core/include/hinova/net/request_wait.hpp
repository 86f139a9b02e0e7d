#pragma once
// The wait before a request, shared by the local servers' HTTP sessions. Waiting for the first
// byte of the next request is the idle part of a connection's life: the slot is marked idle
// (so it gives way when the server is full) and bounded by the keep-alive timeout. Once a byte
// has arrived the slot is busy again and the caller reads the headers under its own, much
// shorter, header deadline. Bytes already buffered (a pipelined request) end the wait at once.

#include <boost/asio/post.hpp>
#include <boost/beast/core/error.hpp>
#include <chrono>
#include <utility>

#include "hinova/net/connection_table.hpp"

namespace hinova::net {

// `stream` is a beast::tcp_stream, `buffer` a beast::flat_buffer; both and `slot` must outlive
// the wait (the handler usually holds the session that owns them). The handler gets the read's
// error: timeout, end of stream or the cancel of an eviction.
template <typename Stream, typename Buffer, typename Handler>
void async_wait_for_request(Stream& stream, Buffer& buffer, ConnectionTable::Slot& slot,
                            std::chrono::steady_clock::duration idle_timeout, Handler handler) {
  if (buffer.size() > 0) {
    boost::asio::post(stream.get_executor(), [handler = std::move(handler)]() mutable { handler({}); });
    return;
  }
  slot.idle();
  stream.expires_after(idle_timeout);
  constexpr std::size_t kFirstRead = 4096;
  stream.async_read_some(buffer.prepare(kFirstRead), [&buffer, &slot, handler = std::move(handler)](
                                                         boost::beast::error_code ec, std::size_t read) mutable {
    buffer.commit(read);
    slot.busy();
    handler(ec);
  });
}

}  // namespace hinova::net
