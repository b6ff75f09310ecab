; Handler $00B7FC and the trigger it waits for: bit 7 of the +210 byte
; starts auxiliary record 0 with the handler $00C80E.
        org     $00B7F2
        move.l  #$0000B7FC, (a4)        ; 00B7F2
        clr.w   210(a4)                 ; 00B7F8
        tst.b   210(a4)                 ; 00B7FC
        bmi.s   $00B804                 ; 00B800
        rts                             ; 00B802
        moveq   #0, d0                  ; 00B804
        lea     $00C80E(pc), a0         ; 00B806
        jsr     $6B08.w                 ; 00B80A auxiliary task
