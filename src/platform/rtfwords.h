#pragma once
// The control words the RTF reader knows, as one list: their names in the
// reader's code (a trailing "_" on the names that are C++ words) and the
// lookup from a word's letters, which runs for every control word read.

#include <cstdint>
#include <string_view>

namespace vb::rtf {

#define VB_RTF_WORDS(X) \
    X(tb) X(tx) X(tqdec) X(tqc) X(tqr) X(aftncn) X(aftnsep) X(aftnsepc) X(annotation) X(ansicpg) X(atnauthor) \
    X(atnid) X(author) X(b) X(bin) X(bkmkend) X(bkmkstart) X(blue) X(bullet) X(cb) X(cbpat) X(cell) X(cellx) \
    X(cf) X(chcbpat) X(chftn) X(clcbpat) X(clmrg) X(clvmrg) X(colorschememapping) X(colortbl) X(comment) \
    X(cpg) X(datastore) X(deff) X(dibitmap) X(dn) X(emdash) X(emfblip) X(emspace) X(endash) X(enspace) X(f) \
    X(falt) X(fcharset) X(fi) X(filetbl) X(fldinst) X(fname) X(fonttbl) X(footer) X(footerf) X(footerl) \
    X(footerr) X(footnote) X(fs) X(ftncn) X(ftnsep) X(ftnsepc) X(generator) X(green) X(header) X(headerf) \
    X(headerl) X(headerr) X(highlight) X(i) X(ilvl) X(info) X(intbl) X(itap) X(jpegblip) X(latentstyles) \
    X(ldblquote) X(levelnfc) X(levelnfcn) X(levelnumbers) X(levelstartat) X(leveltext) X(li) X(lin) X(line) \
    X(list) X(listid) X(listlevel) X(listname) X(listoverridetable) X(listpicture) X(listtable) X(listtext) \
    X(lquote) X(ls) X(mac) X(macpict) X(mmathPr) X(nestcell) X(nestrow) X(nesttableprops) X(nonesttables) \
    X(nonshppict) X(nosupersub) X(objclass) X(objdata) X(object) X(operator_) X(page) X(panose) X(par) X(pard) \
    X(pc) X(pca) X(pgdsctbl) X(pich) X(pichgoal) X(picscalex) X(picscaley) X(pict) X(picw) X(picwgoal) \
    X(plain) X(pmmetafile) X(pn) X(pncard) X(pncardt) X(pndec) X(pngblip) X(pnlcltr) X(pnlcrm) X(pnlvl) \
    X(pnlvlblt) X(pnlvlbody) X(pnord) X(pnordt) X(pnstart) X(pntext) X(pntxta) X(pntxtb) X(pnucltr) X(pnucrm) \
    X(private_) X(qc) X(qj) X(ql) X(qmspace) X(qr) X(rdblquote) X(red) X(result) X(revtbl) X(ri) X(rin) X(row) \
    X(rquote) X(rsidtbl) X(rxe) X(sa) X(sb) X(sect) X(shppict) X(strike) X(striked) X(stylesheet) X(sub) \
    X(super) X(tab) X(tc) X(template_) X(themedata) X(title) X(trleft) X(trowd) X(trqc) X(trql) X(trqr) X(txe) \
    X(u) X(uc) X(ul) X(uld) X(uldash) X(uldb) X(ulnone) X(ulth) X(ulw) X(up) X(wbitmap) X(wmetafile) X(xe) \
    X(xmlnstbl)

enum class Word : std::uint8_t {
    unknown,
#define VB_RTF_WORD_ENUM(name) name,
    VB_RTF_WORDS(VB_RTF_WORD_ENUM)
#undef VB_RTF_WORD_ENUM
};

// The word of these letters, or Word::unknown.
Word wordOf(std::string_view letters);

} // namespace vb::rtf
