// The domain's one error convention: ok, or a kind and a message in the program's wording (UTF-8).
// Callers decide by kind (a missing optional file is not a damaged one, a cancelled choice is no
// failure to report) and show the message.
#pragma once

#include <string>
#include <utility>

namespace zel {

class Status {
  public:
    enum class Code { Ok, NotFound, Corruption, IOError, InvalidArgument, Cancelled };

    Status() = default;
    static Status success() { return Status(); }
    // A file or record that is not there.
    static Status notFound(std::string message) { return Status(Code::NotFound, std::move(message)); }
    // Bytes that are there but cannot be what they claim to be.
    static Status corruption(std::string message) { return Status(Code::Corruption, std::move(message)); }
    // The system refused an open, read, write, sync, rename or removal.
    static Status ioError(std::string message) { return Status(Code::IOError, std::move(message)); }
    // A request that cannot be carried out as asked (a bad range, a bad choice, no well open).
    static Status invalidArgument(std::string message) {
        return Status(Code::InvalidArgument, std::move(message));
    }
    // The user stopped the work or turned down a choice it needed (a file chooser, a password, a
    // stop button). Nothing was done, or what was done was undone; the message says what and is
    // shown only where the program's wording asks for it.
    static Status cancelled(std::string message) { return Status(Code::Cancelled, std::move(message)); }

    bool ok() const { return code_ == Code::Ok; }
    explicit operator bool() const { return ok(); }
    Code code() const { return code_; }
    bool isNotFound() const { return code_ == Code::NotFound; }
    bool isCorruption() const { return code_ == Code::Corruption; }
    bool isIOError() const { return code_ == Code::IOError; }
    bool isInvalidArgument() const { return code_ == Code::InvalidArgument; }
    bool isCancelled() const { return code_ == Code::Cancelled; }
    const std::string& message() const { return message_; }

  private:
    Status(Code code, std::string message) : code_(code), message_(std::move(message)) {}

    Code code_ = Code::Ok;
    std::string message_;
};

} // namespace zel
