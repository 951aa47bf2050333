// What the game needs from the platform it runs on. The window implements it
// with message boxes and the clock; tests use a fake that records and answers.
#pragma once
#include <string>

namespace kv {

struct Host {
  virtual ~Host() = default;
  virtual void Message(const std::string& text) = 0;  // modal box with OK; returns when closed
  virtual void Fatal(const std::string& text) = 0;    // error at start-up; the program then ends
  virtual void End_program() = 0;                      // after the final score
  virtual std::string Program_folder() = 0;            // the folder of the executable
  virtual int Seconds_since_midnight() = 0;            // seeds the random source
};

}  // namespace kv
