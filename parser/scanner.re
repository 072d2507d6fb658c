// The matchers of the lexer's start conditions and the actions of their
// rules. re2c turns each block below into a deterministic matcher over the
// bytes of the source: the longest match wins, and among the rules that
// match the same text, the first one listed.
//
// Inside an action, `tok` is the first byte of the match and `cur` the byte
// after it; an action either returns a code (through the macros below) or
// skips, going on with the next token in the same call.
//
// The source is followed by a NUL byte. No pattern holds a NUL except the
// rules for NUL alone, so a matcher never reads past it; those rules tell the
// end of the input from a NUL inside the source.
#include <cstdio>
#include <cstdlib>

#include "parser/lexer.h"
#include "parser/lexer_inline.h"
#include "parser/tokens.h"

/*!include:re2c "unicode_categories.re" */

/*!re2c
  re2c:define:YYCTYPE = "unsigned char";
  re2c:define:YYCURSOR = cur;
  re2c:define:YYMARKER = mrk;
  re2c:define:YYCTXMARKER = ctx;
  re2c:yyfill:enable = 0;

  // Names as the matchers see them: every byte from 0x80 up may belong to
  // one. The actions cut a name before its first character that is not a
  // Unicode letter or digit (nameEnd), so the token is the real name.
  NAMESTART = [a-zA-Z_\x7f-\xff];
  NAME = NAMESTART [a-zA-Z0-9_\x7f-\xff]*;
  // The common case, a name of ASCII characters only, needs no cut.
  ASCIINAME = [a-zA-Z_\x7f] [a-zA-Z0-9_\x7f]*;
  WS = [ \t\n\r];
  LNUM = [0-9]+;
  DNUM = [0-9]* "." [0-9]+ | [0-9]+ "." [0-9]*;
  EXP = (LNUM | DNUM) [eE] [+-]? LNUM;
  HNUM = "0" [xX] [0-9a-fA-F]+;
  BNUM = "0" [bB] [01]+;
  CASTWS = [ \t]*;
  HEREDOC_OPEN = [bB]? "<<<" [ \t]* (NAME | ["] NAME ["] | ['] NAME [']) ("\r\n" | "\n" | "\r");
*/

// The keywords, in any letter case. IS_KEYWORD is what a match does where
// the block is used.
/*!rules:re2c:keywords
  'abstract'               { IS_KEYWORD(T_ABSTRACT); }
  'array'                  { IS_KEYWORD(T_ARRAY); }
  'as'                     { IS_KEYWORD(T_AS); }
  'break'                  { IS_KEYWORD(T_BREAK); }
  'callable'               { IS_KEYWORD(T_CALLABLE); }
  'case'                   { IS_KEYWORD(T_CASE); }
  'catch'                  { IS_KEYWORD(T_CATCH); }
  'class'                  { IS_KEYWORD(T_CLASS); }
  'clone'                  { IS_KEYWORD(T_CLONE); }
  'const'                  { IS_KEYWORD(T_CONST); }
  'continue'               { IS_KEYWORD(T_CONTINUE); }
  'declare'                { IS_KEYWORD(T_DECLARE); }
  'default'                { IS_KEYWORD(T_DEFAULT); }
  'do'                     { IS_KEYWORD(T_DO); }
  'echo'                   { IS_KEYWORD(T_ECHO); }
  'else'                   { IS_KEYWORD(T_ELSE); }
  'elseif'                 { IS_KEYWORD(T_ELSEIF); }
  'empty'                  { IS_KEYWORD(T_EMPTY); }
  'enddeclare'             { IS_KEYWORD(T_ENDDECLARE); }
  'endfor'                 { IS_KEYWORD(T_ENDFOR); }
  'endforeach'             { IS_KEYWORD(T_ENDFOREACH); }
  'endif'                  { IS_KEYWORD(T_ENDIF); }
  'endswitch'              { IS_KEYWORD(T_ENDSWITCH); }
  'endwhile'               { IS_KEYWORD(T_ENDWHILE); }
  'eval'                   { IS_KEYWORD(T_EVAL); }
  'exit' | 'die'           { IS_KEYWORD(T_EXIT); }
  'extends'                { IS_KEYWORD(T_EXTENDS); }
  'final'                  { IS_KEYWORD(T_FINAL); }
  'finally'                { IS_KEYWORD(T_FINALLY); }
  'for'                    { IS_KEYWORD(T_FOR); }
  'foreach'                { IS_KEYWORD(T_FOREACH); }
  'function' | 'cfunction' { IS_KEYWORD(T_FUNCTION); }
  'global'                 { IS_KEYWORD(T_GLOBAL); }
  'goto'                   { IS_KEYWORD(T_GOTO); }
  'if'                     { IS_KEYWORD(T_IF); }
  'isset'                  { IS_KEYWORD(T_ISSET); }
  'implements'             { IS_KEYWORD(T_IMPLEMENTS); }
  'instanceof'             { IS_KEYWORD(T_INSTANCEOF); }
  'insteadof'              { IS_KEYWORD(T_INSTEADOF); }
  'interface'              { IS_KEYWORD(T_INTERFACE); }
  'list'                   { IS_KEYWORD(T_LIST); }
  'namespace'              { IS_KEYWORD(T_NAMESPACE); }
  'private'                { IS_KEYWORD(T_PRIVATE); }
  'public'                 { IS_KEYWORD(T_PUBLIC); }
  'print'                  { IS_KEYWORD(T_PRINT); }
  'protected'              { IS_KEYWORD(T_PROTECTED); }
  'return'                 { IS_KEYWORD(T_RETURN); }
  'static'                 { IS_KEYWORD(T_STATIC); }
  'switch'                 { IS_KEYWORD(T_SWITCH); }
  'throw'                  { IS_KEYWORD(T_THROW); }
  'trait'                  { IS_KEYWORD(T_TRAIT); }
  'try'                    { IS_KEYWORD(T_TRY); }
  'unset'                  { IS_KEYWORD(T_UNSET); }
  'use'                    { IS_KEYWORD(T_USE); }
  'var'                    { IS_KEYWORD(T_VAR); }
  'while'                  { IS_KEYWORD(T_WHILE); }
  'yield'                  { IS_KEYWORD(T_YIELD); }
  'include'                { IS_KEYWORD(T_INCLUDE); }
  'include_once'           { IS_KEYWORD(T_INCLUDE_ONCE); }
  'require'                { IS_KEYWORD(T_REQUIRE); }
  'require_once'           { IS_KEYWORD(T_REQUIRE_ONCE); }
  '__class__'              { IS_KEYWORD(T_CLASS_C); }
  '__dir__'                { IS_KEYWORD(T_DIR); }
  '__file__'               { IS_KEYWORD(T_FILE); }
  '__function__'           { IS_KEYWORD(T_FUNC_C); }
  '__line__'               { IS_KEYWORD(T_LINE); }
  '__namespace__'          { IS_KEYWORD(T_NS_C); }
  '__method__'             { IS_KEYWORD(T_METHOD_C); }
  '__trait__'              { IS_KEYWORD(T_TRAIT_C); }
  '__halt_compiler'        { IS_KEYWORD(T_HALT_COMPILER); }
  'new'                    { IS_KEYWORD(T_NEW); }
  'and'                    { IS_KEYWORD(T_LOGICAL_AND); }
  'or'                     { IS_KEYWORD(T_LOGICAL_OR); }
  'xor'                    { IS_KEYWORD(T_LOGICAL_XOR); }
*/

// The rules that every interpolating condition (double quotes, backquotes,
// heredoc bodies) shares after its own closing rule.
/*!rules:re2c:interpolation
  "{$" {
    cur = ungetN(tok, cur, 1);
    pushState(StartCode);
    BARE(T_CURLY_OPEN);
  }
  "${" {
    pushState(StartVarNameLookup);
    BARE(T_DOLLAR_OPEN_CURLY_BRACES);
  }
  "$" {
    if (startsName(cur)) {
      cur = ungetN(tok, cur, 1);
      pushState(StartVarInString);
      continue;
    }
    goto piece;
  }
  "\x00" {
    if (tok == lim_) END_OF_INPUT;
    goto piece;
  }
  * { goto piece; }
*/

namespace php::parser {

// Return the code of a token of [tok, cur) built with the comments met in
// this call; WORD for a rule whose text holds no line end; BARE without the
// comments, which are dropped.
#define TOKEN(c)  \
  do {            \
    code = (c);   \
    goto token;   \
  } while (0)
#define WORD(c)   \
  do {            \
    code = (c);   \
    goto word;    \
  } while (0)
#define BARE(c)   \
  do {            \
    code = (c);   \
    goto bare;    \
  } while (0)

// A keyword in script code. After "__halt_compiler" the lexer watches for
// the end of the script.
#define IS_KEYWORD(c)                             \
  do {                                            \
    code = (c);                                   \
    if (code == T_HALT_COMPILER) haltCompiler();  \
    goto word;                                    \
  } while (0)

// A character that no rule takes, returned as its code point.
#define RAW                              \
  do {                                   \
    int len;                             \
    code = rawCharacter(lval, tok, len); \
    cur = tok + len;                     \
    goto done;                           \
  } while (0)

// The end of the input: the NUL byte that follows the source.
#define END_OF_INPUT         \
  do {                       \
    cur = lim_;              \
    code = endOfInput(lval); \
    goto done;               \
  } while (0)

int Lexer::Lex(yySymType& lval) {
  comments_.clear();
  skipB_ = nullptr;
  const char* cur = cur_;
  const char* mrk = cur;
  const char* ctx = cur;
  (void)ctx;
  const char* tok = cur;
  int code = -1;
  // Script code is by far the most common condition: go there directly.
  if (stateStack_.back() == StartCode) goto inCode;
  for (;;) {
    tok = cur;
    switch (stateStack_.back()) {
      case StartInitial:
        // All text up to an opening tag is inline text, white space alone
        // too: PHP prints it.
        /*!local:re2c
          "<?" 'php' ([ \t\n] | "\r" "\n"?) { begin(StartCode); skipToken(tok, cur); goto inCode; }
          "<?" { begin(StartCode); skipToken(tok, cur); goto inCode; }
          "<?=" { begin(StartCode); TOKEN(T_ECHO); }
          "\x00" {
            if (tok == lim_) END_OF_INPUT;
            cur = inlineTextEnd(tok);
            BARE(T_INLINE_HTML);
          }
          * { cur = inlineTextEnd(tok); BARE(T_INLINE_HTML); }
        */

      case StartCode:
      inCode:
        // White space between tokens is skipped before the matcher runs.
        if (isSpace(*cur)) cur = skipSpace(cur);
        tok = cur;
        /*!local:re2c
          WS+ { cur = skipSpace(tok); goto inCode; }
          "?>" ("\n" | "\r" | "\r\n")? { begin(StartInitial); TOKEN(';'); }
          DNUM | EXP { WORD(T_DNUMBER); }
          BNUM { WORD(integerCode(tok + 2, cur, 2)); }
          // A leading zero makes the number octal.
          LNUM { WORD(integerCode(tok, cur, *tok == '0' ? 8 : 10)); }
          HNUM { WORD(integerCode(tok + 2, cur, 16)); }

          // "from" must be followed by a character that cannot continue a
          // name; that character is not part of the token.
          'yield' WS+ 'from' / [\x01-\x2f\x3a-\x40\x5b-\x5e\x60\x7b-\x7f] { TOKEN(T_YIELD_FROM); }
          "(" CASTWS 'array' CASTWS ")" { WORD(T_ARRAY_CAST); }
          "(" CASTWS ('bool' | 'boolean') CASTWS ")" { WORD(T_BOOL_CAST); }
          "(" CASTWS ('real' | 'double' | 'float') CASTWS ")" { WORD(T_DOUBLE_CAST); }
          "(" CASTWS ('int' | 'integer') CASTWS ")" { WORD(T_INT_CAST); }
          "(" CASTWS 'object' CASTWS ")" { WORD(T_OBJECT_CAST); }
          "(" CASTWS ('string' | 'binary') CASTWS ")" { WORD(T_STRING_CAST); }
          "(" CASTWS 'unset' CASTWS ")" { WORD(T_UNSET_CAST); }


          "\\" { WORD(T_NS_SEPARATOR); }
          "..." { WORD(T_ELLIPSIS); }
          "::" { WORD(T_PAAMAYIM_NEKUDOTAYIM); }
          "&&" { WORD(T_BOOLEAN_AND); }
          "||" { WORD(T_BOOLEAN_OR); }
          "&=" { WORD(T_AND_EQUAL); }
          "|=" { WORD(T_OR_EQUAL); }
          ".=" { WORD(T_CONCAT_EQUAL); }
          "*=" { WORD(T_MUL_EQUAL); }
          "**=" { WORD(T_POW_EQUAL); }
          "/=" { WORD(T_DIV_EQUAL); }
          "+=" { WORD(T_PLUS_EQUAL); }
          "-=" { WORD(T_MINUS_EQUAL); }
          "^=" { WORD(T_XOR_EQUAL); }
          "%=" { WORD(T_MOD_EQUAL); }
          "--" { WORD(T_DEC); }
          "++" { WORD(T_INC); }
          "=>" { WORD(T_DOUBLE_ARROW); }
          "<=>" { WORD(T_SPACESHIP); }
          "!=" | "<>" { WORD(T_IS_NOT_EQUAL); }
          "!==" { WORD(T_IS_NOT_IDENTICAL); }
          "==" { WORD(T_IS_EQUAL); }
          "===" { WORD(T_IS_IDENTICAL); }
          "<<=" { WORD(T_SL_EQUAL); }
          ">>=" { WORD(T_SR_EQUAL); }
          ">=" { WORD(T_IS_GREATER_OR_EQUAL); }
          "<=" { WORD(T_IS_SMALLER_OR_EQUAL); }
          "**" { WORD(T_POW); }
          "<<" { WORD(T_SL); }
          ">>" { WORD(T_SR); }
          "??" { WORD(T_COALESCE); }

          "#" | "//" { cur = lineCommentEnd(cur); skipToken(tok, cur); goto inCode; }
          "/*" { cur = blockComment(tok); goto inCode; }

          [;:,.[\]()^&+\-/*=%!~$<>?|@] { WORD(static_cast<unsigned char>(*tok)); }
          "{" { pushState(StartCode); WORD('{'); }
          "}" {
            // A doc comment written in a block is for a declaration in
            // that block: none is pending after the block closes.
            phpDocComment.clear();
            popState();
            WORD('}');
          }
          "$" ASCIINAME { WORD(T_VARIABLE); }
          "$" NAME {
            cur = nameEnd(tok + 1, cur);
            WORD(cur == tok + 1 ? int{'$'} : int{T_VARIABLE});
          }
          !use:keywords;
          ASCIINAME { WORD(T_STRING); }
          NAME {
            cur = nameEnd(tok, cur);
            if (cur == tok) RAW;
            IS_KEYWORD(keywordCode(tok, cur));
          }
          "->" { begin(StartPropertyName); WORD(T_OBJECT_OPERATOR); }

          [bB]? ['] {
            if (const char* end = singleQuotedEnd(cur)) {
              cur = end;
              TOKEN(T_CONSTANT_ENCAPSED_STRING);
            }
            if (*tok != '\'') {
              // An unterminated string after a "b": the "b" is a name.
              cur = tok + 1;
              WORD(T_STRING);
            }
            RAW;
          }
          "`" { begin(StartBackquote); WORD('`'); }
          HEREDOC_OPEN {
            if (!heredocOpening(tok, cur)) {
              // The label is no name: "<<", or the prefix as a name.
              cur = tok + (*tok == '<' ? 2 : 1);
              WORD(*tok == '<' ? int{T_SL} : int{T_STRING});
            }
            TOKEN(T_START_HEREDOC);
          }
          [bB]? ["] {
            const char* end = nullptr;
            switch (doubleQuotedScan(cur, end)) {
              case Quoted::Constant:
                cur = end;
                TOKEN(T_CONSTANT_ENCAPSED_STRING);
              case Quoted::Interpolated:
                pushState(StartDoubleQuotes);
                WORD('"');
              case Quoted::Unterminated:
                break;
            }
            // An unterminated string: the rest of the input, as text that
            // no grammar rule takes here.
            cur = lim_;
            TOKEN(T_ENCAPSED_AND_WHITESPACE);
          }
          "\x00" {
            if (tok == lim_) END_OF_INPUT;
            WORD(T_BAD_CHARACTER);
          }

          * { RAW; }
        */

      case StartPropertyName:
        /*!local:re2c
          WS+ { skipToken(tok, cur); continue; }
          "->" { WORD(T_OBJECT_OPERATOR); }
          ASCIINAME { begin(StartCode); WORD(T_STRING); }
          NAME {
            cur = nameEnd(tok, cur);
            if (cur == tok) RAW;
            begin(StartCode);
            WORD(T_STRING);
          }
          "\x00" {
            if (tok == lim_) END_OF_INPUT;
            WORD(T_BAD_CHARACTER);
          }

          * {
            if (static_cast<unsigned char>(*tok) >= 0x80) RAW;
            cur = ungetN(tok, cur, 1);
            begin(StartCode);
            continue;
          }
        */

      case StartDoubleQuotes:
        /*!local:re2c
          ["] { popState(); WORD('"'); }
          !use:interpolation;
        */

      case StartBackquote:
        /*!local:re2c
          "`" { begin(StartCode); WORD('`'); }
          !use:interpolation;
        */

      case StartHeredocBody:
        /*!local:re2c
          !use:interpolation;
        */

      case StartNowdocBody:
        /*!local:re2c
          "\x00" {
            if (tok == lim_) END_OF_INPUT;
            goto piece;
          }
          * { goto piece; }
        */

      case StartHeredocEnd: {
        // The body scan stopped before a line that holds the label.
        if (labels_.empty() || !closingLineAt(cur)) {
          begin(StartCode);
          continue;
        }
        cur = tok + labels_.back().size();
        labels_.pop_back();
        begin(StartCode);
        BARE(T_END_HEREDOC);
      }

      case StartVarInString:
        /*!local:re2c
          "$" NAME {
            cur = nameEnd(tok + 1, cur);
            if (cur == tok + 1) goto endVariable;
            WORD(T_VARIABLE);
          }
          "->" / NAMESTART {
            if (!startsName(cur)) goto endVariable;
            BARE(T_OBJECT_OPERATOR);
          }
          NAME {
            cur = nameEnd(tok, cur);
            if (cur == tok) goto endVariable;
            popState();
            WORD(T_STRING);
          }
          "[" { pushState(StartVarOffset); WORD('['); }
          "\x00" {
            if (tok == lim_) END_OF_INPUT;
            goto endVariable;
          }
          * { goto endVariable; }
        */
      endVariable:
        // Any other character ends the variable and is read again by the
        // string's condition.
        cur = tok;
        leaveVarInString();
        continue;

      case StartVarOffset:
        /*!local:re2c
          LNUM | HNUM | BNUM { WORD(T_NUM_STRING); }
          "$" NAME {
            cur = nameEnd(tok + 1, cur);
            WORD(cur == tok + 1 ? int{'$'} : int{T_VARIABLE});
          }
          NAME {
            cur = nameEnd(tok, cur);
            if (cur == tok) RAW;
            WORD(T_STRING);
          }
          "]" { popState(); popState(); WORD(']'); }
          [ \t\n\r#'\\] { popState(); popState(); TOKEN(T_ENCAPSED_AND_WHITESPACE); }
          "\x00" {
            if (tok == lim_) END_OF_INPUT;
            WORD(T_BAD_CHARACTER);
          }

          * {
            if (static_cast<unsigned char>(*tok) >= 0x80) RAW;
            WORD(static_cast<unsigned char>(*tok));
          }
        */

      case StartVarNameLookup:
        /*!local:re2c
          NAME / [[}] {
            if (nameEnd(tok, cur) != cur) goto expression;
            popState();
            pushState(StartCode);
            BARE(T_STRING_VARNAME);
          }
          "\x00" {
            if (tok == lim_) END_OF_INPUT;
            goto expression;
          }
          * { goto expression; }
        */
      expression:
        // Anything else after "${" is an expression.
        cur = tok;
        popState();
        pushState(StartCode);
        continue;

      default:
        std::fprintf(stderr, "invalid start condition %d\n", stateStack_.back());
        std::abort();
    }

  piece : {
    // A piece of string or body text, from the character at tok.
    const Piece p = textPiece(tok, stateStack_.back());
    cur = p.end;
    if (p.closesBody) begin(StartHeredocEnd);
    BARE(T_ENCAPSED_AND_WHITESPACE);
  }
  }

token:
  newToken(lval.token, tok, cur, true);
  goto done;
word:
  newWord(lval.token, tok, cur);
  goto done;
bare:
  newToken(lval.token, tok, cur, false);
done:
  cur_ = cur;
  if (static_cast<std::size_t>(cur - base_) > watch_) afterWatch(code, cur);
  return code;
}

#undef TOKEN
#undef WORD
#undef IS_KEYWORD
#undef BARE
#undef RAW
#undef END_OF_INPUT

int Lexer::keywordCode(const char* b, const char* e) {
  // The code of the name [b, e), for a name that the script-code matcher
  // took with bytes from 0x80 up and that was cut to its real end: the
  // keyword whose text it is, else T_STRING. The longest keyword that the
  // name starts with is the whole name exactly when the name is that
  // keyword. The byte after a name cannot continue a keyword, so the matcher
  // stops there.
  const char* cur = b;
  const char* mrk = b;
  (void)mrk;
  int code = T_STRING;
#define IS_KEYWORD(c) \
  do {                \
    code = (c);       \
    goto matched;     \
  } while (0)
  /*!local:re2c
    !use:keywords;
    * { return T_STRING; }
  */
matched:
#undef IS_KEYWORD
  return cur == e ? code : T_STRING;
}

int Lexer::rune2Class(int32_t r) {
  if (r >= 0 && r < 0x80) return r;
  if (r < 0 || r > 0x10FFFF || (r >= 0xD800 && r <= 0xDFFF)) return -1;
  // Encode the character and let the matcher classify it.
  char buf[5] = {};

  if (r < 0x800) {
    buf[0] = static_cast<char>(0xC0 | (r >> 6));
    buf[1] = static_cast<char>(0x80 | (r & 0x3F));
  } else if (r < 0x10000) {

    buf[0] = static_cast<char>(0xE0 | (r >> 12));
    buf[1] = static_cast<char>(0x80 | ((r >> 6) & 0x3F));
    buf[2] = static_cast<char>(0x80 | (r & 0x3F));
  } else {

    buf[0] = static_cast<char>(0xF0 | (r >> 18));
    buf[1] = static_cast<char>(0x80 | ((r >> 12) & 0x3F));
    buf[2] = static_cast<char>(0x80 | ((r >> 6) & 0x3F));
    buf[3] = static_cast<char>(0x80 | (r & 0x3F));
  }
  const char* cur = buf;
  const char* mrk = buf;
  const char* ctx = buf;
  (void)mrk;
  (void)ctx;
  /*!local:re2c

    re2c:encoding:utf8 = 1;
    LETTER = L \ [\x00-\x7f];
    DIGIT = Nd \ [\x00-\x7f];

    LETTER { return 128; }
    DIGIT { return 129; }

    * { return -1; }
  */
}

}  // namespace php::parser
