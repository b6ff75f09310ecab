; Screen timer: when it runs out, step word 7 and the line index cleared.
        org     $C18194
        subq.w  #1, $9DC(a5)            ; C18194
        bne.s   $C181A8                 ; C18198
        move.w  #7, $9D8(a5)            ; C1819A
        clr.w   $9DC(a5)                ; C181A0
        clr.w   $9DA(a5)                ; C181A4
        rts                             ; C181A8
