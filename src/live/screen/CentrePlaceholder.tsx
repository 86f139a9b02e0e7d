// The centre column when the selected item is not of the tab's kind (or nothing is selected).
import { Icon } from '../../lib/ui/Icon';
import type { LiveTab } from '../control/liveWorld';

const PLACEHOLDERS: Record<LiveTab, { icon: string; title: string; text: string }> = {
  louvor: {
    icon: 'queue_music',
    title: 'Sua setlist está vazia',
    text: 'Adicione músicas pesquisando em nossa biblioteca para começar a projetar.',
  },
  biblia: {
    icon: 'menu_book',
    title: 'Nenhuma passagem selecionada',
    text: 'Selecione o livro e o capítulo desejados na barra lateral esquerda para começar a projetar as Escrituras.',
  },
  midia: {
    icon: 'perm_media',
    title: 'Nenhuma mídia selecionada',
    text: 'Importe imagens ou vídeos e selecione-os na barra lateral esquerda para iniciar a projeção de fundo.',
  },
};

export function CentrePlaceholder({ tab }: { tab: LiveTab }) {
  const { icon, title, text } = PLACEHOLDERS[tab];
  return (
    <section data-testid="centre-placeholder" className="flex min-w-0 flex-1 flex-col items-center justify-center gap-3 p-8 text-center">
      <span className="flex size-16 items-center justify-center rounded-2xl bg-surface-raised text-white/40">
        <Icon name={icon} size={32} />
      </span>
      <h2 className="text-lg font-bold">{title}</h2>
      <p className="max-w-[420px] text-sm text-white/50">{text}</p>
    </section>
  );
}
