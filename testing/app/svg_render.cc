/*
 * Runs the built program and rsvg-convert through the shell, handing over input and results as
 * files in a folder that SetUp makes and TearDown deletes. A nonzero exit status fails the test
 * but does not stop the helper, which still reads the output file.
 */
#include "testing/app/svg_render.h"

#include <stdlib.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace airdist {
namespace {

std::string Quoted(const std::string& arg) { return "'" + arg + "'"; }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

void SvgRender::SetUp() {
  // mkdtemp writes the chosen name over the X's, so this must be a writable array.
  char name[] = "/tmp/airdist_svg_XXXXXX";
  ASSERT_NE(mkdtemp(name), nullptr);
  dir_ = name;
}

void SvgRender::TearDown() { std::system(("rm -rf " + Quoted(dir_)).c_str()); }

std::string SvgRender::Airdist(const std::vector<std::string>& args,
                               const std::string& input) {
  // The unnamed stream closes at the end of this statement, so the input is on disk before the
  // command starts.
  std::ofstream(dir_ + "/in") << input;
  std::string command = AIRDIST_BINARY;
  for (const std::string& arg : args) command += " " + Quoted(arg);
  command += " <" + dir_ + "/in >" + dir_ + "/out";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return ReadFile(dir_ + "/out");
}

PngImage SvgRender::Render(const std::string& svg) {
  std::ofstream(dir_ + "/map.svg") << svg;
  const std::string command =
      "rsvg-convert -f png -o " + dir_ + "/map.png " + dir_ + "/map.svg";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  PngImage image = ReadPng(ReadFile(dir_ + "/map.png"));
  EXPECT_EQ(image.error, "");
  return image;
}

}  // namespace airdist
