// What --version prints, as the GNU coding standards give it: the name and
// the version, the copyright, the licence and the warranty, in lines that
// fit 80 columns. The same holder, year and licence as LICENSE.
#ifndef AIRDIST_CLI_VERSION_TEXT_H_
#define AIRDIST_CLI_VERSION_TEXT_H_

namespace airdist {

extern const char kVersionText[];

}  // namespace airdist

#endif  // AIRDIST_CLI_VERSION_TEXT_H_
