#pragma once
// Helpers of the grammar actions of functions, parameters, call arguments,
// closures, class, trait and interface declarations, instantiation and class
// members.
#include <memory>
#include <string>
#include <utility>

#include "parser/grammar_support.h"

namespace php::parser {

// An optional marker ('&', '...') that is written: its flag and its token.
inline BoolWithToken WrittenMarker(const token::Token& t) { return BoolWithToken{true, t}; }

// A declared parameter "type &...$var = default" (every part but the variable
// optional). It takes the comments and the start of its span from its leftmost
// part: the type, else '&', else '...', else the variable; it ends at the
// default value when there is one, else at the variable.
inline NodePtr DeclaredParameter(NodePtr type, const BoolWithToken& byRef,
                                 const BoolWithToken& variadic, const token::Token& var,
                                 Operand defaultValue) {
  NodePtr param =
      NewParameter(type, SimpleVariable(var), defaultValue.node, byRef.value, variadic.value);
  if (type) {
    return defaultValue.node ? SpanNodes(std::move(param), type, defaultValue)
                             : SpanNodeToken(std::move(param), type, var);
  }
  const token::Token& first = byRef.value ? byRef.Token() : variadic.value ? variadic.Token() : var;
  return defaultValue.node ? SpanTokenNode(std::move(param), first, defaultValue)
                           : SpanTokens(std::move(param), first, var);
}

// "[static] function &(...) use (...): type {...}", `staticToken` being the
// `static` before `function` (null when there is none). The closure spans
// from its first token to the closing '}' and takes the comments before
// `static`, then those before `function`, as a declaration takes those of
// its modifiers and its keyword.
inline NodePtr ClosureExpr(const token::Token* staticToken, const token::Token& functionToken,
                           const BoolWithToken& returnsRef, std::string doc, GrammarList params,
                           GrammarList uses, NodePtr returnType, GrammarList stmts,
                           const token::Token& close) {
  const token::Token& first = staticToken != nullptr ? *staticToken : functionToken;
  const comment::List& after = functionToken.Comments();
  return Finish(NewClosure(std::move(params), std::move(uses), std::move(returnType),
                           std::move(stmts), staticToken != nullptr, returnsRef.value, std::move(doc)),
                &first == &functionToken || !after || after->empty() ? first.Comments()
                                                                      : JoinComments(first.Comments(), after),
                NewTokensPosition(first, close));
}

// The comments of a declaration that may start with modifiers, before its
// keyword `t`: those written before each modifier, in source order, then
// those before `t` (only those of `t` when `modifiers` is absent). Each
// modifier's Identifier keeps its own comments as well.
inline comment::List MemberComments(const GrammarList& modifiers, const token::Token& t) {
  return ModifierComments(modifiers, t.Comments());
}

// A named class declaration. It takes the comments of its modifiers and of
// the `class` keyword (MemberComments) and spans from its first modifier
// (from `class` when `modifiers` is absent) to the closing '}'.
inline NodePtr ClassDecl(const GrammarList& modifiers, const token::Token& classToken,
                         const token::Token& name, NodePtr extends, GrammarList implements,
                         std::string doc, GrammarList stmts, const token::Token& close) {
  return Finish(NewClass(IdentifierOf(name), modifiers, nullptr, std::move(extends),
                         std::move(implements), std::move(stmts), std::move(doc)),
                MemberComments(modifiers, classToken),
                NewOptionalListTokensPosition(modifiers, classToken, close));
}

// "new Class(args)": spans from `new` to the ')' of the arguments, or to the
// end of the class when no argument list is written (`args` null).
inline NodePtr Instantiation(const token::Token& newToken, NodePtr cls,
                             const std::shared_ptr<NodesWithEndToken>& args) {
  if (!args) return SpanTokenNode(NewNew(cls, nullptr), newToken, cls);
  return SpanTokens(NewNew(cls, args->nodes), newToken, args->endToken);
}

// A method. It takes the comments of its modifiers and of `function`
// (MemberComments) and starts at its first modifier, or at `function` when
// it has none; it ends at the ';' or the '}' of its body.
inline NodePtr MethodDecl(const GrammarList& modifiers, const token::Token& functionToken,
                          const BoolWithToken& returnsRef, const token::Token& name,
                          std::string doc, GrammarList params, NodePtr returnType,
                          const std::shared_ptr<NodesWithEndToken>& body) {
  return Finish(
      NewClassMethod(IdentifierOf(name), modifiers, returnsRef.value, std::move(params),
                     std::move(returnType), body->nodes, std::move(doc)),
      MemberComments(modifiers, functionToken),
      NewOptionalListTokensPosition(modifiers, functionToken, body->endToken));
}

// "ref as [modifier] alias": the adaptation takes the comments of its method
// reference and spans from it to the alias.
inline NodePtr TraitAlias(const NodePtr& ref, const NodePtr& modifier, const token::Token& alias) {
  return SpanNodeToken(NewTraitUseAlias(ref, modifier, IdentifierOf(alias)), ref, alias);
}

// "$var [= value]" of a property declaration, with the comments written
// before the variable.
inline NodePtr PropertyItem(const token::Token& var, Operand value, std::string doc) {
  NodePtr n = NewProperty(SimpleVariable(var), value.node, std::move(doc));
  return value.node ? SpanTokenNode(std::move(n), var, value) : FromToken(std::move(n), var);
}

// "NAME = value" of a constant declaration, with the comments written before
// the name.
inline NodePtr ConstantDef(const token::Token& name, Operand value, std::string doc) {
  return SpanTokenNode(NewConstant(IdentifierOf(name), value.node, std::move(doc)), name, value);
}

}  // namespace php::parser
