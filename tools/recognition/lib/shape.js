'use strict';
// The shape of a regulated form as a poem pasted with its punctuation shows
// it: four or eight (or more, an even count) phrases, all of five or all of
// seven characters.

function inRegulatedShape(text) {
  const phrases = text.split(/[^\p{Script=Han}□]+/u).filter(Boolean).map((phrase) => [...phrase].length);
  const length = phrases[0];
  return (length === 5 || length === 7) && phrases.every((n) => n === length)
    && (phrases.length === 4 || (phrases.length >= 8 && phrases.length % 2 === 0));
}

module.exports = { inRegulatedShape };
