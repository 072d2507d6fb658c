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

// A bracketed list (absent or present) with the token that closes it.
inline std::shared_ptr<NodesWithEndToken> ListWithEndToken(GrammarList nodes,
                                                           const token::Token& endToken) {
  return std::make_shared<NodesWithEndToken>(NodesWithEndToken{std::move(nodes), endToken});
}

// A declared parameter "type &...$var = default" (every part but the variable
// optional). It takes the comments and the start of its span from its leftmost
// part: the type, else '&', else '...', else the variable; it ends at the
// default value when there is one, else at the variable.
inline NodePtr DeclaredParameter(NodePtr type, const BoolWithToken& byRef,
                                 const BoolWithToken& variadic, const token::Token& var,
                                 NodePtr defaultValue) {
  comment::List comments;
  PositionPtr position;
  if (type) {
    comments = CommentsOfNode(type);
    position = defaultValue ? NewNodesPosition(type, defaultValue) : NewNodeTokenPosition(type, var);
  } else {
    const token::Token& first = byRef.value ? byRef.token : variadic.value ? variadic.token : var;
    comments = first.Comments();
    position = defaultValue ? NewTokenNodePosition(first, defaultValue) : NewTokensPosition(first, var);
  }
  return Finish(NewParameter(std::move(type), SimpleVariable(var), std::move(defaultValue),
                             byRef.value, variadic.value),
                std::move(comments), std::move(position));
}

// "function &(...) use (...): type {...}", `first` being `function` or the
// `static` before it; the closure spans from `first` to the closing '}'.
inline NodePtr ClosureExpr(const token::Token& first, bool isStatic,
                           const BoolWithToken& returnsRef, std::string doc, GrammarList params,
                           GrammarList uses, NodePtr returnType, GrammarList stmts,
                           const token::Token& close) {
  return Finish(NewClosure(std::move(params), std::move(uses), std::move(returnType),
                           std::move(stmts), isStatic, returnsRef.value, std::move(doc)),
                first.Comments(), NewTokensPosition(first, close));
}

// A named class declaration. It takes the comments of the `class` keyword and
// spans from its first modifier (from `class` when `modifiers` is absent) to
// the closing '}'.
inline NodePtr ClassDecl(const GrammarList& modifiers, const token::Token& classToken,
                         const token::Token& name, NodePtr extends, GrammarList implements,
                         std::string doc, GrammarList stmts, const token::Token& close) {
  return Finish(NewClass(IdentifierOf(name), modifiers, nullptr, std::move(extends),
                         std::move(implements), std::move(stmts), std::move(doc)),
                classToken.Comments(), NewOptionalListTokensPosition(modifiers, classToken, close));
}

// "new Class(args)": spans from `new` to the ')' of the arguments, or to the
// end of the class when no argument list is written (`args` null).
inline NodePtr Instantiation(const token::Token& newToken, NodePtr cls,
                             const std::shared_ptr<NodesWithEndToken>& args) {
  if (!args) {
    PositionPtr position = NewTokenNodePosition(newToken, cls);
    return Finish(NewNew(std::move(cls), nullptr), newToken.Comments(), std::move(position));
  }
  return Finish(NewNew(std::move(cls), args->nodes), newToken.Comments(),
                NewTokensPosition(newToken, args->endToken));
}

// A method. Without modifiers it takes the comments of an absent first
// modifier and starts at `function`; it ends at the ';' or the '}' of its
// body.
inline NodePtr MethodDecl(const GrammarList& modifiers, const token::Token& functionToken,
                          const BoolWithToken& returnsRef, const token::Token& name,
                          std::string doc, GrammarList params, NodePtr returnType,
                          const std::shared_ptr<NodesWithEndToken>& body) {
  return Finish(
      NewClassMethod(IdentifierOf(name), modifiers, returnsRef.value, std::move(params),
                     std::move(returnType), body->nodes, std::move(doc)),
      ListGetFirstNodeComments(modifiers),
      NewOptionalListTokensPosition(modifiers, functionToken, body->endToken));
}

// "ref as [modifier] alias": the adaptation takes the comments of its method
// reference and spans from it to the alias.
inline NodePtr TraitAlias(NodePtr ref, NodePtr modifier, const token::Token& alias) {
  comment::List comments = CommentsOfNode(ref);
  PositionPtr position = NewNodeTokenPosition(ref, alias);
  return Finish(NewTraitUseAlias(std::move(ref), std::move(modifier), IdentifierOf(alias)),
                std::move(comments), std::move(position));
}

// "$var [= value]" of a property declaration, with the comments written
// before the variable.
inline NodePtr PropertyItem(const token::Token& var, NodePtr value, std::string doc) {
  PositionPtr position = value ? NewTokenNodePosition(var, value) : NewTokenPosition(var);
  return Finish(NewProperty(SimpleVariable(var), std::move(value), std::move(doc)), var.Comments(),
                std::move(position));
}

// "NAME = value" of a constant declaration, with the comments written before
// the name.
inline NodePtr ConstantDef(const token::Token& name, NodePtr value, std::string doc) {
  PositionPtr position = NewTokenNodePosition(name, value);
  return Finish(NewConstant(IdentifierOf(name), std::move(value), std::move(doc)), name.Comments(),
                std::move(position));
}

}  // namespace php::parser
