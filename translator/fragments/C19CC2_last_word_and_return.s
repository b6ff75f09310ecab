; the last word of a menu line header, then back
        org     $C19CC2
        move.w  d1, (a0)+               ; C19CC2
        rts                             ; C19CC4
