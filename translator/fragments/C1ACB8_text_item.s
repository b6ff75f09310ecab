; The text item D0.w of the table at $C1ACC2 appended at (A0)+.
        org     $C1ACB8
        add.w   d0, d0                  ; C1ACB8
        add.w   d0, d0                  ; C1ACBA
        move.l  $C1ACC2(pc,d0.w), (a0)+ ; C1ACBC
        rts                             ; C1ACC0
