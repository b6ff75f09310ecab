; Bit 12 set in D7.w + 1 VRAM words through the data port at (A2): each
; word read, ORed and written back, the chip stepping by its modulo.
        org     $C17238
        nop                             ; C17238
        nop                             ; C1723A
        nop                             ; C1723C
        move.w  (a2), d0                ; C1723E
        ori.w   #$1000, d0              ; C17240
        move.w  d0, (a2)                ; C17244
        dbf     d7, $C17238             ; C17246
        rts                             ; C1724A
