// Text tokens ("{{titulo}}", "{{ Hora }}") and the values they stand for during one render.
// The context is built from what an output shows (SlideData) or, for thumbnails, from a library
// item and one of its slides. Pure functions; the current time is passed in.
import { OBJECT_TEXT, isDesignSlide, slideText } from '../model/slideValue';
import type { SlideValue } from '../model/slideValue';
import type { SlideData } from '../model/layoutTypes';
import { passageReference } from './passageReference';

export interface TokenContext {
  titulo: string;
  artista: string;
  texto: string;
  proximo: string;
  letra: string;
  versiculo: string;
  referencia: string;
  hora: string;
  data: string;
  tom: string;
  slideIndex: number;
  totalSlides: number;
}

export interface TokenInfo {
  name: string;
  label: string;
  description: string;
}

/** The tokens in the order the layout editor offers them. */
export const TOKENS: readonly TokenInfo[] = [
  { name: 'titulo', label: 'Título', description: 'Nome da música/passagem' },
  { name: 'artista', label: 'Artista', description: 'Nome do artista/intérprete' },
  { name: 'texto', label: 'Texto', description: 'Texto do slide atual (letra ou versículo)' },
  { name: 'proximo', label: 'Próximo', description: 'Texto do próximo slide' },
  { name: 'letra', label: 'Letra', description: 'Texto do slide atual (louvores)' },
  { name: 'versiculo', label: 'Versículo', description: 'Texto do slide atual (Bíblia)' },
  { name: 'referencia', label: 'Referência', description: 'Ex.: João 3.16' },
  { name: 'hora', label: 'Hora', description: 'Relógio ao vivo (HH:MM:SS)' },
  { name: 'data', label: 'Data', description: 'Data atual (dd/mm/aaaa)' },
  { name: 'tom', label: 'Tom', description: 'Tom musical da música' },
  { name: 'slide', label: 'Slide', description: 'Número do slide (n/total)' },
];

const two = (n: number) => String(n).padStart(2, '0');

/** Local time, 24-hour, "HH:MM:SS". */
export function formatClockTime(now: Date): string {
  return `${two(now.getHours())}:${two(now.getMinutes())}:${two(now.getSeconds())}`;
}

/** Local date, "dd/mm/aaaa". */
export function formatClockDate(now: Date): string {
  return `${two(now.getDate())}/${two(now.getMonth() + 1)}/${now.getFullYear()}`;
}

const text = (value: unknown): string => (typeof value === 'string' ? value : '');
const count = (value: unknown): number =>
  typeof value === 'number' && Number.isFinite(value) ? Math.trunc(value) : 0;

/** A media object is any object slide that is not a design slide. */
export function isMediaContent(content: unknown): boolean {
  return typeof content === 'object' && content !== null && !isDesignSlide(content);
}

function withText(base: Omit<TokenContext, 'letra' | 'versiculo'>, isBible: boolean): TokenContext {
  return { ...base, letra: isBible ? '' : base.texto, versiculo: isBible ? base.texto : '' };
}

/** The context of what one output shows now. */
export function contextFromSlideData(data: SlideData | null | undefined, now: Date): TokenContext {
  const d = data ?? {};
  const content = d.content;
  const reference = text(d.reference);
  const isBible = typeof d.isBible === 'boolean' ? d.isBible : reference.trim() !== '';
  return withText(
    {
      titulo: text(d.title),
      artista: text(d.artist),
      tom: text(d.tone),
      referencia: reference,
      texto: content == null || isMediaContent(content) ? '' : slideText(content),
      proximo: d.nextContent == null ? '' : slideText(d.nextContent),
      hora: formatClockTime(now),
      data: formatClockDate(now),
      slideIndex: count(d.slideIndex),
      totalSlides: count(d.totalSlides),
    },
    isBible,
  );
}

/** The parts of a library or schedule item that a thumbnail's context reads. */
export interface TokenItem {
  type?: string;
  title?: string;
  artist?: string;
  tone?: string;
  slides?: SlideValue[];
  rawVerses?: string[];
}

function itemSlideText(item: TokenItem, index: number): string {
  const slide = Array.isArray(item.slides) ? item.slides[index] : undefined;
  const own = slideText(slide);
  if (own.trim() !== '') return own;
  const verse = Array.isArray(item.rawVerses) ? item.rawVerses[index] : undefined;
  if (typeof verse === 'string' && verse !== OBJECT_TEXT) return verse;
  return typeof slide === 'string' && slide !== OBJECT_TEXT ? slide : '';
}

/** The context of one slide of an item, for thumbnails outside the live outputs. */
export function contextFromItem(item: TokenItem, slideIndex: number, now: Date): TokenContext {
  const isBible = item.type === 'bible';
  const texto = itemSlideText(item, slideIndex);
  const slides = Array.isArray(item.slides) ? item.slides : [];
  return withText(
    {
      titulo: text(item.title),
      artista: text(item.artist),
      tom: text(item.tone),
      texto,
      referencia: isBible ? passageReference(text(item.title), texto) : '',
      proximo: slideText(slides[slideIndex + 1]),
      hora: formatClockTime(now),
      data: formatClockDate(now),
      slideIndex,
      totalSlides: slides.length,
    },
    isBible,
  );
}

const TEXT_TOKENS = new Set(TOKENS.map((token) => token.name).filter((name) => name !== 'slide'));

/** The value of one token, its name compared without regard to case; undefined when unknown. */
export function resolveToken(name: string, context: TokenContext): string | undefined {
  const key = name.trim().toLowerCase();
  if (key === 'slide') {
    return context.totalSlides > 0 ? `${context.slideIndex + 1}/${context.totalSlides}` : '';
  }
  if (!TEXT_TOKENS.has(key)) return undefined;
  return text(context[key as keyof TokenContext]);
}

const TOKEN_PATTERN = /\{\{\s*([A-Za-z0-9_]+)\s*\}\}/g;

/** Replaces every known token; an unknown one stays exactly as written. */
export function fillTokens(source: string, context: TokenContext): string {
  return source.replace(TOKEN_PATTERN, (whole, name: string) => resolveToken(name, context) ?? whole);
}

/** Whether a text shows the time or the date, so the surface must tick. */
export function mentionsClockToken(source: string): boolean {
  return /\{\{\s*(hora|data)\s*\}\}/i.test(source);
}

const EDGE_SEPARATORS = /^[\s•|·-]+|[\s•|·-]+$/g;
const ADJACENT_SEPARATORS = /[ \t]*([•|·])(?:[ \t]*[•|·])+[ \t]*/g;

/**
 * Removes what empty tokens leave behind: separators and blanks at either end, and two separators
 * in a row become the first one. "Título  |  " is "Título"; "A • | B" is "A • B".
 */
export function tidySeparators(source: string): string {
  return source.replace(EDGE_SEPARATORS, '').replace(ADJACENT_SEPARATORS, ' $1 ');
}

/** A text layer's shown text: tokens filled, separators tidied, capitals when asked. */
export function layerText(source: string, context: TokenContext, uppercase: boolean): string {
  const tidied = tidySeparators(fillTokens(source, context));
  return uppercase ? tidied.toLocaleUpperCase('pt-BR') : tidied;
}
