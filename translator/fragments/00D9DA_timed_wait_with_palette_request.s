; Wait of 33 frames when A5+$621B was set, the palette request, then the
; countdown state $00D9EC and the done signal state $00D9FE.
        org     $00D9DA
        beq.s   $00D9E2                 ; 00D9DA
        move.w  #33, 210(a4)            ; 00D9DC
        jsr     $732C.w                 ; 00D9E2
        move.l  #$0000D9EC, (a4)        ; 00D9E6
        subq.w  #1, 210(a4)             ; 00D9EC
        bpl.s   $00DA08                 ; 00D9F0
        st      212(a4)                 ; 00D9F2
        move.l  #$0000D9FE, (a4)        ; 00D9F6
        rts                             ; 00D9FC
        move.b  #1, 144(a4)             ; 00D9FE
        st      $5D2(a5)                ; 00DA04
        jmp     $6E4C.w                 ; 00DA08
