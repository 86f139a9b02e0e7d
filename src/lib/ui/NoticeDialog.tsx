// A short message with one "OK". OK has the focus, so Enter closes it as Escape does.
import { Button } from './Button';
import { Dialog } from './Dialog';

export interface NoticeDialogProps {
  open: boolean;
  title: string;
  /** A bold line above the message, when the title only names the program. */
  heading?: string;
  message: string;
  icon?: string;
  onClose: () => void;
}

export function NoticeDialog({ open, title, heading, message, icon = 'check_circle', onClose }: NoticeDialogProps) {
  return (
    <Dialog
      open={open}
      onClose={onClose}
      title={title}
      icon={icon}
      size="small"
      footer={
        <Button variant="primary" onClick={onClose} autoFocus>
          OK
        </Button>
      }
    >
      {heading && <h3 className="mb-1 text-base font-semibold">{heading}</h3>}
      <p className="text-sm text-white/75">{message}</p>
    </Dialog>
  );
}
