// Step 1 of the Bible search: the books that match the typed text, in their two testaments,
// and the quick button when the text reads as a reference ("Ir direto para João 3:16").
import { Button } from '../lib/ui/Button';
import { TextField } from '../lib/ui/TextField';
import type { BibleBook } from './books';
import { filterBooks, readReference, type TypedReference } from './reference';

export interface BookGridProps {
  search: string;
  onSearch: (text: string) => void;
  onChooseBook: (book: BibleBook) => void;
  /** Called with a reference that has a book and a chapter. */
  onQuick: (reference: TypedReference & { book: BibleBook; chapter: number }) => void;
  disabled: boolean;
}

const GROUPS = [
  { testament: 'VT', heading: 'Velho Testamento' },
  { testament: 'NT', heading: 'Novo Testamento' },
] as const;

function quickLabel({ book, chapter, verse }: { book: BibleBook; chapter: number; verse: number | null }): string {
  return `Ir direto para ${book.name} ${chapter}${verse === null ? '' : `:${verse}`}`;
}

export function BookGrid({ search, onSearch, onChooseBook, onQuick, disabled }: BookGridProps) {
  const reference = readReference(search);
  const quick = reference?.book && reference.chapter !== null ? { ...reference, book: reference.book, chapter: reference.chapter } : null;
  const groups = filterBooks(search);
  const empty = groups.VT.length === 0 && groups.NT.length === 0;

  return (
    <div className="flex flex-col gap-3">
      <TextField
        label="Pesquisar livro"
        hideLabel
        autoFocus
        value={search}
        disabled={disabled}
        onChange={(event) => onSearch(event.target.value)}
        placeholder="Pesquisar livro ou digite ex: João 3:16 ou Sl 23..."
      />
      {quick && (
        <Button variant="primary" icon="bolt" disabled={disabled} onClick={() => onQuick(quick)} className="self-start">
          {quickLabel(quick)}
        </Button>
      )}
      {empty && <p className="py-6 text-center text-sm text-white/45">Nenhum livro encontrado</p>}
      {GROUPS.map(({ testament, heading }) =>
        groups[testament].length === 0 ? null : (
          <section key={testament} aria-label={heading} className="flex flex-col gap-2">
            <h3 className="text-[11px] font-bold tracking-wider text-white/40 uppercase">{heading}</h3>
            <div className="grid grid-cols-[repeat(auto-fill,minmax(96px,1fr))] gap-1.5">
              {groups[testament].map((book) => (
                <button
                  key={book.id}
                  type="button"
                  disabled={disabled}
                  onClick={() => onChooseBook(book)}
                  className="flex flex-col items-start rounded-lg border border-line bg-surface-raised px-2.5 py-1.5 text-left outline-none transition-colors hover:border-accent/60 hover:bg-accent/15 focus-visible:ring-2 focus-visible:ring-accent/70 disabled:opacity-40"
                >
                  <span className="text-xs font-bold text-accent">{book.abbrev.pt.toUpperCase()}</span>{' '}
                  <span className="truncate text-xs text-white/80">{book.name}</span>
                </button>
              ))}
            </div>
          </section>
        ),
      )}
    </div>
  );
}
