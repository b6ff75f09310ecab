; Handler $00BC4E and the trigger it waits for: a non-zero +210 byte gives
; a white backdrop and starts auxiliary record 0 with the handler $00DBBC.
        org     $00BC44
        move.l  #$0000BC4E, (a4)        ; 00BC44
        clr.w   210(a4)                 ; 00BC4A
        tst.b   210(a4)                 ; 00BC4E
        bne.s   $00BC56                 ; 00BC52
        rts                             ; 00BC54
        move.w  #$7FFF, $5930(a5)       ; 00BC56 white backdrop
        moveq   #0, d0                  ; 00BC5C
        lea     $00DBBC(pc), a0         ; 00BC5E
        jsr     $6B08.w                 ; 00BC62 auxiliary task
