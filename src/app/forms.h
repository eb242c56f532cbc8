#pragma once

#include <memory>
#include <vector>

namespace varnoka {

class TForm1;
class TForm2;
class TForm4;
class TForm5;
class TForm6;
class TDhist;

// The program's windows, one instance each, living for the whole run. Created in this order; the
// main window first.
struct Forms {
  Forms();
  ~Forms();
  Forms(const Forms&) = delete;
  Forms& operator=(const Forms&) = delete;

  std::unique_ptr<TForm2> Form2;
  std::unique_ptr<TForm1> Form1;
  std::unique_ptr<TForm4> Form4;
  std::unique_ptr<TForm5> Form5;
  std::unique_ptr<TForm6> Form6;
  std::unique_ptr<TDhist> Dhist;
  // The graph copy windows made so far; each stays, shown or hidden, until the program ends.
  std::vector<std::unique_ptr<TDhist>> GraphCopies;
};

}  // namespace varnoka
