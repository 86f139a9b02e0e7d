// The one dialog frame of the program: a dimmed backdrop below the title bar (dialogs start
// 40 px from the top, the bar stays usable above them), a card with an icon and a title,
// a close button, the content and an optional row of buttons. Focus moves into the dialog,
// stays there while it is open and returns where it was when it closes.
//
// Closing: the close button, a click on the backdrop and Escape all call onClose, which may
// refuse by returning false (unsaved changes). Escape goes through the Escape order
// (escapeRegistry.ts): one press closes one dialog, the ranked ones in their fixed order.
// An element marked data-above-dialogs (the title bar) is not "outside" the dialog.
import { Dialog as RadixDialog } from 'radix-ui';
import type { CSSProperties, ReactNode } from 'react';
import type { EscapeCloser, EscapeRank } from './escapeRegistry';
import { escapeRegistry } from './escapeRegistry';
import { Icon } from './Icon';
import { IconButton } from './IconButton';
import { useEscapeClose } from './useEscapeClose';

export type DialogSize = 'small' | 'medium' | 'large' | 'xlarge' | 'gallery' | 'editor' | 'window';

const SIZE_CLASS: Record<DialogSize, string> = {
  small: 'max-w-[420px] max-h-[calc(100vh-72px)]',
  medium: 'max-w-[600px] max-h-[calc(100vh-72px)]',
  large: 'max-w-[920px] max-h-[calc(100vh-72px)]',
  xlarge: 'max-w-[1240px] max-h-[calc(100vh-72px)]',
  gallery: 'max-w-[1140px] max-h-[min(860px,calc(100vh-72px))]',
  /** A work surface: 95 % by 92 % of the window, at most 1200 by 700 px. */
  editor: '!w-[95vw] max-w-[1200px] !h-[92vh] !max-h-[700px]',
  /** The whole window below the title bar, less a small margin. */
  window: '!w-[calc(100vw-16px)] max-w-none !h-[calc(100vh-56px)] max-h-none',
};

export interface DialogProps {
  open: boolean;
  /** Closes the dialog; returning false refuses (the dialog stays open). */
  onClose: EscapeCloser;
  title: ReactNode;
  /** A Material Symbols name shown before the title. */
  icon?: string;
  /** A sentence under the title, read with it. */
  description?: ReactNode;
  size?: DialogSize;
  /** An exact frame size where the size classes do not fit (it still yields to a small window). */
  frameSize?: { width: number; height: number };
  /** Its place in the Escape order; null for a dialog outside the list (closed first when on top). */
  escapeRank?: EscapeRank | null;
  /** False keeps the dialog open on Escape (it handles its keys itself). */
  closeOnEscape?: boolean;
  /** Buttons at the bottom, right-aligned. */
  footer?: ReactNode;
  children?: ReactNode;
}

const insideAboveDialogs = (target: EventTarget | null) =>
  target instanceof Element && target.closest('[data-above-dialogs]') !== null;

export function Dialog({
  open,
  onClose,
  title,
  icon,
  description,
  size = 'medium',
  frameSize,
  escapeRank = null,
  closeOnEscape = true,
  footer,
  children,
}: DialogProps) {
  useEscapeClose(open && closeOnEscape, escapeRank, onClose);
  const exact: CSSProperties | undefined = frameSize && { maxWidth: frameSize.width, height: frameSize.height };

  return (
    <RadixDialog.Root open={open} onOpenChange={(next) => !next && onClose()}>
      <RadixDialog.Portal>
        {/* Dimmed, not blurred: a backdrop filter is redrawn with every change inside the dialog
            and, drawn in software, cost a keystroke in "Salvas" four times the list's own work. */}
        <RadixDialog.Overlay className="fixed inset-x-0 top-10 bottom-0 z-[400] bg-black/70 data-[state=open]:animate-dialog-fade" />
        <RadixDialog.Content
          // Without a description the dialog is named by its title alone.
          {...(description ? {} : { 'aria-describedby': undefined })}
          onEscapeKeyDown={(event) => {
            // Escape is the registry's to decide: it may close another dialog first.
            event.preventDefault();
            if (closeOnEscape) escapeRegistry.press();
          }}
          onInteractOutside={(event) => {
            if (insideAboveDialogs(event.target)) event.preventDefault();
          }}
          style={exact}
          className={`fixed top-[calc(50%+20px)] left-1/2 z-[401] flex w-[calc(100vw-32px)] -translate-x-1/2 -translate-y-1/2 flex-col rounded-2xl border border-line bg-surface text-white shadow-[0_24px_64px_rgba(0,0,0,0.6)] outline-none data-[state=open]:animate-dialog-in ${SIZE_CLASS[size]}`}
        >
          <header className="flex items-start gap-3 border-b border-line px-5 py-4">
            {icon && (
              <span className="mt-0.5 flex size-8 shrink-0 items-center justify-center rounded-lg bg-accent/15 text-accent">
                <Icon name={icon} size={20} />
              </span>
            )}
            <div className="min-w-0 flex-1">
              <RadixDialog.Title className="text-base leading-8 font-bold">{title}</RadixDialog.Title>
              {description && <RadixDialog.Description className="text-sm text-white/55">{description}</RadixDialog.Description>}
            </div>
            <RadixDialog.Close asChild>
              <IconButton icon="close" label="Fechar" tooltip={false} />
            </RadixDialog.Close>
          </header>
          <div className="min-h-0 flex-1 overflow-y-auto px-5 py-4">{children}</div>
          {footer && <footer className="flex justify-end gap-2 border-t border-line px-5 py-3">{footer}</footer>}
        </RadixDialog.Content>
      </RadixDialog.Portal>
    </RadixDialog.Root>
  );
}
