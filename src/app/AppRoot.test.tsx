import { act, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { MotionGlobalConfig } from 'motion/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { SessionCheckAnswer } from '../data/sessionCheck';
import type { HinovaBridge } from '../platform/bridge';
import { NEWEST_NOTES_VERSION } from '../shell/help/changeNotes';
import { quietProjectionPorts } from '../test/quietProjectionPorts';
import { AppRoot } from './AppRoot';
import type { ControlServices } from './controlPorts';
import { LocalStore } from '../data/localStore/localStore';
import { memoryStorage } from '../data/localStore/storage';

// A signed-in operator on a device without a backend: the library loads from the local store.
const offlineServices = (): ControlServices => {
  const storage = memoryStorage();
  return {
    storage,
    connection: () => Promise.resolve(null),
    checkSession: () => Promise.resolve({ session: null }),
    libraryResources: () =>
      Promise.resolve({ backend: null, store: new LocalStore(storage), connectivity: { online: () => false, onOnline: () => () => {} } }),
  };
};

function fakeBridge(): HinovaBridge & { invoke: ReturnType<typeof vi.fn> } {
  return { windowLabel: 'main', invoke: vi.fn(() => Promise.resolve(null)), call: vi.fn(() => Promise.resolve(false)), listen: vi.fn(() => () => {}) };
}

const answerAfter = (ms: number) => () =>
  new Promise<SessionCheckAnswer>((resolve) => setTimeout(() => resolve({ session: { user: { id: 'u1', email: 'ana@example.com' } } }), ms));

const noUpdate = () => new Promise<never>(() => {});

const advance = (ms: number) => act(() => vi.advanceTimersByTimeAsync(ms));

describe('control window root', () => {
  beforeEach(() => {
    MotionGlobalConfig.skipAnimations = true;
    vi.useFakeTimers();
  });
  afterEach(() => {
    vi.useRealTimers();
    delete window.__HINOVA__;
    delete window.__hinovaMountedAt;
  });

  it('draws only the overlay until the session answers, then hands over through the shell', async () => {
    const bridge = fakeBridge();
    window.__HINOVA__ = bridge;
    const mountedBefore = Date.now();
    render(<AppRoot checkSession={answerAfter(200)} services={offlineServices()} checkForUpdate={noUpdate} projection={quietProjectionPorts} />);
    expect(window.__hinovaMountedAt).toBe(mountedBefore);
    expect(screen.getByTestId('startup-overlay').dataset.phase).toBe('entering');
    expect(screen.queryByTestId('control-workspace')).toBeNull();

    await advance(199);
    expect(screen.queryByTestId('control-workspace')).toBeNull();
    expect(screen.getByTestId('startup-overlay').dataset.phase).toBe('visible');

    await advance(1);
    expect(screen.getByTestId('control-workspace')).toBeTruthy();

    await advance(2799);
    expect(bridge.invoke).not.toHaveBeenCalled();
    await advance(1);
    expect(bridge.invoke).toHaveBeenCalledExactlyOnceWith('close_splashscreen', undefined);
    expect(screen.getByTestId('startup-overlay').dataset.phase).toBe('exiting');

    await advance(650);
    expect(screen.queryByTestId('startup-overlay')).toBeNull();
    expect(screen.getByTestId('control-workspace')).toBeTruthy();
  });

  it('outside the shell the overlay still leaves after the two conditions', async () => {
    render(<AppRoot checkSession={answerAfter(5000)} services={offlineServices()} checkForUpdate={noUpdate} projection={quietProjectionPorts} />);
    await advance(4999);
    expect(screen.getByTestId('startup-overlay').dataset.phase).toBe('visible');
    await advance(1 + 650);
    expect(screen.queryByTestId('startup-overlay')).toBeNull();
  });
});

describe('title bar in the control window', () => {
  afterEach(() => window.localStorage.clear());

  it('shows the menus once someone is signed in; feedback and change notes open their dialogs', async () => {
    const signedIn = () => Promise.resolve({ session: { user: { id: 'u1', email: 'ana@igreja.org' } } });
    render(<AppRoot checkSession={signedIn} services={offlineServices()} checkForUpdate={noUpdate} projection={quietProjectionPorts} />);
    const press = (name: string) => fireEvent.pointerDown(screen.getByRole('menuitem', { name }), { button: 0, ctrlKey: false });

    await screen.findByRole('menuitem', { name: 'Arquivo' });
    expect(screen.getByTestId('menu-dot')).toBeTruthy();
    press('Arquivo');
    fireEvent.click(screen.getByRole('menuitem', { name: 'Enviar Feedback' }));
    expect(await screen.findByRole('dialog', { name: 'Enviar Feedback' })).toBeTruthy();
    fireEvent.keyDown(document.activeElement ?? document.body, { key: 'Escape' });
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());

    press('Ajuda');
    fireEvent.click(screen.getByRole('menuitem', { name: /^Changelog/ }));
    const help = await screen.findByRole('dialog', { name: 'Ajuda & Informações' });
    expect(within(help).getByRole('tab', { name: /Novidades/, selected: true })).toBeTruthy();
    expect(window.localStorage.getItem('hinovapro_changelog_seen')).toBe(NEWEST_NOTES_VERSION);
    await waitFor(() => expect(screen.queryByTestId('menu-dot')).toBeNull());
  });
});
