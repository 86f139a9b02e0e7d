// "Ajuda & Informações": how to run a service, the keyboard shortcuts, the change notes and
// what the program is. Opening the change notes marks them seen (the title bar's slice does).
import { Fragment } from 'react';
import { Dialog } from '../../lib/ui/Dialog';
import { TabPanel, Tabs } from '../../lib/ui/Tabs';
import { CURRENT_APP_VERSION } from '../../lib/versionCheck';
import type { HelpTab } from '../titleBar/titleBarSlice';
import { CHANGE_NOTES } from './changeNotes';
import { SHORTCUT_GROUPS, SHORTCUTS_INTRO } from './keyboardShortcuts';

const TABS = [
  { value: 'instructions', label: 'Instruções', icon: 'menu_book' },
  { value: 'shortcuts', label: 'Atalhos do Teclado', icon: 'keyboard' },
  { value: 'changelog', label: 'Novidades', icon: 'new_releases' },
  { value: 'about', label: 'Sobre', icon: 'info' },
] as const;

const INSTRUCTIONS = [
  'Monte a programação do culto com músicas, passagens bíblicas e mídias.',
  'Abra as saídas (telões, palco, transmissão) em Projeções e escolha o monitor de cada uma.',
  'Clique num slide ou use as setas para colocá-lo no ar; F1 esconde o texto, F2 o fundo e F3 desliga as saídas.',
  'A programação é salva sozinha e sincronizada com a sua conta.',
];

function KeyCaps({ keys }: { keys: readonly string[] }) {
  return (
    <span className="flex shrink-0 items-center gap-1 text-xs text-white/40">
      {keys.map((key, index) => (
        <Fragment key={key}>
          {index > 0 && '+'}
          <kbd className="min-w-6 rounded border border-line bg-surface-raised px-1.5 py-0.5 text-center font-sans text-white/85">{key}</kbd>
        </Fragment>
      ))}
    </span>
  );
}

function Shortcuts() {
  return (
    <div className="flex flex-col gap-4">
      <p className="text-sm text-white/60">{SHORTCUTS_INTRO}</p>
      {SHORTCUT_GROUPS.map((group) => (
        <section key={group.title}>
          <h3 className="mb-1.5 text-xs font-bold tracking-wide text-white/50 uppercase">{group.title}</h3>
          <ul className="divide-y divide-line rounded-lg border border-line">
            {group.entries.map((entry) => (
              <li key={entry.description} className="flex items-center justify-between gap-4 px-3 py-2 text-sm">
                <span className="text-white/80">{entry.description}</span>
                <KeyCaps keys={entry.keys} />
              </li>
            ))}
          </ul>
        </section>
      ))}
    </div>
  );
}

export function HelpDialog({ tab, onTab, onClose }: { tab: HelpTab | null; onTab: (tab: HelpTab) => void; onClose: () => void }) {
  return (
    <Dialog open={tab !== null} onClose={onClose} escapeRank="help" title="Ajuda & Informações" icon="help" size="large">
      <Tabs label="Seções da ajuda" value={tab ?? 'instructions'} onValueChange={(value) => onTab(value as HelpTab)} tabs={TABS}>
        <div className="pt-4">
          <TabPanel value="instructions">
            <ol className="list-decimal space-y-2 pl-5 text-sm text-white/80">
              {INSTRUCTIONS.map((line) => (
                <li key={line}>{line}</li>
              ))}
            </ol>
          </TabPanel>
          <TabPanel value="shortcuts">
            <Shortcuts />
          </TabPanel>
          <TabPanel value="changelog">
            {CHANGE_NOTES.map((note) => (
              <section key={note.version} className="mb-4">
                <h3 className="mb-1.5 text-sm font-bold">{`v${note.version}`}</h3>
                <ul className="list-disc space-y-1 pl-5 text-sm text-white/75">
                  {note.items.map((item) => (
                    <li key={item}>{item}</li>
                  ))}
                </ul>
              </section>
            ))}
          </TabPanel>
          <TabPanel value="about">
            <div className="flex flex-col items-center gap-2 py-4 text-center">
              <img src="/fav.png" alt="" className="h-12" draggable={false} />
              <p className="text-lg font-bold">HinovaPro</p>
              <p className="text-sm text-white/55">Projeção de louvor inteligente</p>
              <p className="text-xs text-white/40">{`Versão ${CURRENT_APP_VERSION}`}</p>
            </div>
          </TabPanel>
        </div>
      </Tabs>
    </Dialog>
  );
}
