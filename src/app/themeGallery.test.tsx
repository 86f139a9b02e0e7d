import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { installFileAccess } from '../lib/fileAccess';
import { StoreProvider } from '../lib/store/StoreProvider';
import { escapeRegistry } from '../lib/ui/escapeRegistry';
import { ThemeGalleryMount } from '../live/themes/ThemeGalleryMount';
import type { Schedule, ScheduleItem } from '../model/records';
import { defaultTheme } from '../model/theme';
import { memoryFiles } from '../test/memoryFiles';
import { openedControlStore } from '../test/openedControlStore';

const FILE = '/docs/HinovaPro/temas/temas.json';
const HOSTILE = '<img src=x onerror="window.hacked=1">';
const disk = memoryFiles({
  [FILE]: JSON.stringify([
    { id: 'custom-theme-1-aaaaa', name: HOSTILE, isBuiltIn: false, createdAt: '2026-12-01T00:00:00.000Z', theme: { backgroundColor: '#112233', backgroundImage: '/fotos/ceu.jpg' } },
    { id: 'custom-theme-0-bbbbb', name: 'Família', description: 'Culto da família', isBuiltIn: false, createdAt: '2026-11-01T00:00:00.000Z', theme: {} },
  ]),
}, '/docs');
const items: ScheduleItem[] = [
  { id: 1, title: 'Santo', artist: 'Coral', slides: ['Santo, santo'] },
  { id: 2, title: 'Aleluia', artist: '', slides: ['Aleluia'] },
];
const schedule: Schedule = {
  id: 's1', name: 'Culto', date: '2026-03-15', songs: items, theme: defaultTheme(), createdAt: '2026-03-01T00:00:00.000Z', updatedAt: '2026-03-01T00:00:00.000Z',
};

/** Which preview boxes the page reports as near the view; none until a test says so. */
const observed: { target: Element; report: (entries: { isIntersecting: boolean; target: Element }[]) => void }[] = [];
class FakeIntersectionObserver {
  constructor(private readonly report: (entries: { isIntersecting: boolean; target: Element }[]) => void) {}
  observe(target: Element) {
    observed.push({ target, report: this.report });
  }
  unobserve(target: Element) {
    const at = observed.findIndex((entry) => entry.target === target);
    if (at >= 0) observed.splice(at, 1);
  }
  disconnect() {}
}

async function openGallery() {
  const store = openedControlStore(schedule);
  render(<StoreProvider store={store}><ThemeGalleryMount /></StoreProvider>);
  await act(async () => store.getState().actions.themeGallery.open());
  const dialog = screen.getByRole('dialog', { name: 'Meus Temas e Modelos' });
  const card = (name: string) => within(dialog).getByRole('article', { name });
  const cardNames = () => within(dialog).queryAllByRole('article').map((article) => article.getAttribute('aria-label'));
  return { store, dialog, card, cardNames, library: () => store.getState().state.library };
}

beforeAll(() => {
  installFileAccess(disk);
  vi.stubGlobal('IntersectionObserver', FakeIntersectionObserver);
});
afterEach(() => {
  observed.length = 0;
  vi.useRealTimers();
});

describe('the theme gallery', () => {
  it('lists, filters and searches the themes; a saved name stays text; previews load only near the view', async () => {
    const { dialog, card, cardNames } = await openGallery();
    expect(cardNames()).toHaveLength(10);
    expect(cardNames().slice(-2)).toEqual([HOSTILE, 'Família']);
    expect(dialog.querySelector('img[onerror]')).toBeNull();
    expect(within(card(HOSTILE)).getByText('Meu tema')).toBeTruthy();
    expect(within(card(HOSTILE)).getByText('Imagem · Inter Bold')).toBeTruthy();
    expect(within(card('Esmeralda')).getByText('Cor · Poppins Medium')).toBeTruthy();
    expect(within(card('Aurora')).getByText('Pronto')).toBeTruthy();
    expect(within(dialog).getByRole('button', { name: 'Novo Tema' }).hasAttribute('disabled')).toBe(true);

    fireEvent.click(within(dialog).getByRole('button', { name: 'Meus Temas' }));
    expect(cardNames()).toEqual([HOSTILE, 'Família']);
    fireEvent.change(within(dialog).getByRole('textbox', { name: 'Buscar tema' }), { target: { value: 'FAMÍLIA' } });
    expect(cardNames()).toEqual(['Família']);
    expect(within(dialog).getByRole('button', { name: 'Todos (10)' })).toBeTruthy();

    // Nothing of a background is fetched before its card comes near the view.
    fireEvent.click(within(dialog).getByRole('button', { name: 'Todos (10)' }));
    fireEvent.change(within(dialog).getByRole('textbox', { name: 'Buscar tema' }), { target: { value: '' } });
    expect(dialog.querySelectorAll('img, video')).toHaveLength(0);
    const saved = observed.find(({ target }) => card(HOSTILE).contains(target))!;
    act(() => saved.report([{ isIntersecting: true, target: saved.target }]));
    expect([...dialog.querySelectorAll('img')].map((img) => img.getAttribute('src'))).toEqual(['/fotos/ceu.jpg']);
  });

  it('"Música" changes the selected item, "Programação" every item and the working theme; each closes the gallery', async () => {
    const { card, library, store } = await openGallery();
    fireEvent.click(within(card('Esmeralda')).getByRole('button', { name: 'Música' }));
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(library().workingItems.map((item) => item.theme?.backgroundColor)).toEqual(['#0f2922', undefined]);
    expect(library().theme.backgroundColor).toBe('#000000');

    await act(async () => store.getState().actions.themeGallery.open());
    fireEvent.click(within(screen.getByRole('dialog')).getAllByRole('button', { name: 'Programação' })[6]);
    expect(library().workingItems.map((item) => item.theme?.textColor)).toEqual(['#0f172a', '#0f172a']);
    expect(library().theme).toMatchObject({ backgroundColor: '#f8fafc', shaderId: null, backgroundImage: null });
  });

  it('deletes a saved theme after the question, rewrites the file and tells it for 3 seconds', async () => {
    const { dialog, card, cardNames } = await openGallery();
    fireEvent.click(within(card('Família')).getByRole('button', { name: 'Excluir tema' }));
    const question = screen.getByRole('dialog', { name: 'Excluir Modelo de Tema' });
    expect(question.textContent).toContain('Deseja realmente excluir o tema "Família"? Esta ação removerá o arquivo de tema permanentemente.');

    // Escape closes the question on top, not the gallery.
    act(() => void escapeRegistry.press());
    expect(screen.queryByRole('dialog', { name: 'Excluir Modelo de Tema' })).toBeNull();
    expect(dialog.isConnected).toBe(true);

    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    fireEvent.click(within(card('Família')).getByRole('button', { name: 'Excluir tema' }));
    await act(async () => fireEvent.click(screen.getByRole('button', { name: 'EXCLUIR' })));
    expect(JSON.parse(disk.files[FILE]).map((entry: { name: string }) => entry.name)).toEqual([HOSTILE]);
    expect(cardNames()).not.toContain('Família');
    expect(within(dialog).getByRole('status').textContent).toContain('Tema "Família" removido com sucesso.');
    act(() => vi.advanceTimersByTime(3000));
    expect(within(dialog).queryByRole('status')).toBeNull();

    act(() => void escapeRegistry.press());
    expect(screen.queryByRole('dialog')).toBeNull();
  });
});
