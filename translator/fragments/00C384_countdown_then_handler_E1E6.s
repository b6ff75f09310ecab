; countdown of the word +210 (18 frames in the short timing), then handler $E1E6 with $C3B0 kept
        org     $00C384
        move.l  #$0000C396, (a4)        ; 00C384
        tst.b   $621B(a5)               ; 00C38A
        beq.s   $00C396                 ; 00C38E
        move.w  #18, 210(a4)            ; 00C390
        subq.w  #1, 210(a4)             ; 00C396
        bmi.s   $00C39E                 ; 00C39A
        rts                             ; 00C39C
        move.l  #$0000E1E6, (a4)        ; 00C39E
        move.l  #$0000C3B0, 54(a4)      ; 00C3A4
        bra.w   $00C468                 ; 00C3AC
