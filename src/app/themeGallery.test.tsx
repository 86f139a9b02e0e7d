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
import { savedThemes } from '../render/themeStore';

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

describe('the theme editor', { timeout: 20_000 }, () => {
  const storedEntries = () => JSON.parse(disk.files[FILE]) as { id: string; name: string; theme: { backgroundColor: string; textColor: string } }[];
  const nameField = () => screen.getByRole('textbox', { name: 'Nome do Tema *' });
  const editor = () => screen.getByTestId('theme-editor');
  const save = async () => {
    await act(async () => fireEvent.click(within(editor()).getByRole('button', { name: 'Salvar Modelo' })));
  };

  it('"Novo Tema" opens a new theme; a blank name writes nothing; a named one is written and gets its card', async () => {
    const { store } = await openGallery();
    act(() => store.getState().actions.themeGallery.close());
    await act(async () => store.getState().actions.themeGallery.openNewTheme());
    const card = (name: string) => within(screen.getByRole('dialog')).getByRole('article', { name });
    expect((nameField() as HTMLInputElement).value).toBe('Novo Modelo de Slide');
    const before = disk.files[FILE];

    fireEvent.change(nameField(), { target: { value: '   ' } });
    await save();
    expect(screen.getByRole('alert').textContent).toContain('Por favor, informe o nome do tema.');
    expect(disk.files[FILE]).toBe(before);

    fireEvent.change(nameField(), { target: { value: ' Culto Jovem ' } });
    fireEvent.click(screen.getByRole('button', { name: 'Fundo: #1F413D | Texto: #FACC15' }));
    expect(screen.getByTestId('theme-editor-preview').textContent).toContain('Inter • 48px • Bold');
    await save();
    expect(storedEntries()[0]).toMatchObject({ name: 'Culto Jovem', theme: { backgroundColor: '#1F413D', textColor: '#FACC15' } });
    expect(screen.queryByTestId('theme-editor')).toBeNull();
    expect(within(card('Culto Jovem')).getByText('Meu tema')).toBeTruthy();
    expect(screen.getByRole('status').textContent).toContain('Tema "Culto Jovem" salvo no arquivo local com sucesso!');
  });

  it('an edited built-in is saved as a copy with a new id; the built-in stays as it was', async () => {
    const { dialog, card } = await openGallery();
    fireEvent.click(within(card('Esmeralda')).getByRole('button', { name: 'Editar uma cópia' }));
    fireEvent.change(screen.getByRole('textbox', { name: 'Cor do Texto' }), { target: { value: '#FFFFFF' } });
    await save();
    const copy = storedEntries()[0]!;
    expect(copy).toMatchObject({ name: 'Esmeralda', theme: { backgroundColor: '#0f2922', textColor: '#FFFFFF' } });
    expect(copy.id).toMatch(/^custom-theme-\d+-[0-9a-z]{5}$/);
    const esmeraldas = within(dialog).getAllByRole('article', { name: 'Esmeralda' });
    expect(esmeraldas.map((article) => within(article).queryByText('Pronto') !== null)).toEqual([true, false]);
    const builtin = (await savedThemes().list()).find((entry) => entry.id === 'builtin-esmeralda')!;
    expect(builtin.theme.textColor).toBe('#fef08a');
  });

  it('a write the file did not take keeps the form and says so; the retry replaces the same entry', async () => {
    const { card } = await openGallery();
    fireEvent.click(within(card('Culto Jovem')).getByRole('button', { name: 'Editar tema' }));
    fireEvent.change(nameField(), { target: { value: 'Culto Jovem Noite' } });
    disk.failWrites = true;
    await save();
    disk.failWrites = false;
    expect(screen.getByRole('alert').textContent).toContain('Não foi possível salvar o tema no arquivo local.');
    expect((nameField() as HTMLInputElement).value).toBe('Culto Jovem Noite');
    const id = storedEntries().find((entry) => entry.name === 'Culto Jovem')!.id;

    await save();
    const named = storedEntries().filter((entry) => entry.name.startsWith('Culto Jovem'));
    expect(named.map((entry) => [entry.id, entry.name])).toEqual([[id, 'Culto Jovem Noite']]);
  });

  it('shows the picture\'s name, opens the background picker from the swatch and removes the picture', async () => {
    const { card } = await openGallery();
    fireEvent.click(within(card(HOSTILE)).getByRole('button', { name: 'Editar tema' }));
    expect(screen.getByTestId('background-label').textContent).toBe('ceu.jpg');
    fireEvent.click(screen.getByRole('button', { name: 'Escolher o fundo' }));
    expect(screen.getByTestId('background-picker')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Remover fundo e voltar à cor padrão' }));
    expect((screen.getByRole('textbox', { name: 'Cor de fundo' }) as HTMLInputElement).value).toBe('#112233');
  });

  const leave = {
    Escape: () => act(() => void escapeRegistry.press()),
    'the close button': () => fireEvent.click(within(screen.getByRole('dialog', { name: 'Meus Temas e Modelos' })).getByRole('button', { name: 'Fechar' })),
  };
  it.each([
    ['Escape', 'Cancelar'],
    ['Escape', 'Descartar'],
    ['the close button', 'Cancelar'],
    ['the close button', 'Descartar'],
  ] as const)('%s with changes asks first; "%s" is obeyed', async (path, answer) => {
    await openGallery();
    fireEvent.click(screen.getByRole('button', { name: /Criar Novo Modelo/ }));
    fireEvent.change(nameField(), { target: { value: 'Meio digitado' } });
    leave[path]();
    const question = screen.getByRole('dialog', { name: 'Descartar alterações' });
    expect(question.textContent).toContain('Este tema tem alterações que não foram salvas. Deseja descartá-las?');
    fireEvent.click(within(question).getByRole('button', { name: answer }));
    expect(screen.queryByRole('dialog', { name: 'Descartar alterações' })).toBeNull();
    if (answer === 'Cancelar') expect((nameField() as HTMLInputElement).value).toBe('Meio digitado');
    else expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('"Cancelar" and "Voltar à galeria" leave at once; unchanged, Escape closes at once', async () => {
    const { card } = await openGallery();
    for (const button of ['Cancelar', 'Voltar à galeria']) {
      fireEvent.click(screen.getByRole('button', { name: /Criar Novo Modelo/ }));
      fireEvent.change(nameField(), { target: { value: 'Rascunho' } });
      fireEvent.click(within(editor()).getByRole('button', { name: button }));
      expect(screen.queryByRole('dialog', { name: 'Descartar alterações' })).toBeNull();
      expect(card('Aurora')).toBeTruthy();
    }
    fireEvent.click(within(card('Aurora')).getByRole('button', { name: 'Editar uma cópia' }));
    act(() => void escapeRegistry.press());
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('"Toda a Lista" puts the draft on the schedule without saving it and closes the gallery', async () => {
    const { library } = await openGallery();
    fireEvent.click(screen.getByRole('button', { name: /Criar Novo Modelo/ }));
    fireEvent.click(screen.getByRole('button', { name: 'Fundo: #88483F | Texto: #FDE047' }));
    const before = disk.files[FILE];
    fireEvent.click(screen.getByRole('button', { name: 'Toda a Lista' }));
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(library().theme).toMatchObject({ backgroundColor: '#88483F', textColor: '#FDE047' });
    expect(library().workingItems.map((item) => item.theme?.backgroundColor)).toEqual(['#88483F', '#88483F']);
    expect(disk.files[FILE]).toBe(before);
  });
});
