; Countdown in the record's first work word; reloaded while the flag byte at
; A5+$621B is set. When it runs out the record signals in its byte +212 and
; parks at $00D3DE, which stops it with the scene signal A5+$5D2 raised.
        org     $00D3C0
        tst.b   $621B(a5)               ; 00D3C0
        beq.s   $00D3CC                 ; 00D3C4
        move.w  #6, 210(a4)             ; 00D3C6
        subq.w  #1, 210(a4)             ; 00D3CC
        bpl.s   $00D3E8                 ; 00D3D0
        st      212(a4)                 ; 00D3D2 finished
        move.l  #$0000D3DE, (a4)        ; 00D3D6
        rts                             ; 00D3DC
        move.b  #1, 144(a4)             ; 00D3DE
        st      $5D2(a5)                ; 00D3E4
        jmp     $6E4C.w                 ; 00D3E8
