; palette fade task: the two palette lists and zero step sizes stored, the
; countdown loaded and the per-frame countdown at $004B72 installed and run;
; after each pass (return $004B8C) a fade that moved nothing ends the task's
; fading ($004B94: step sizes cleared, handler $004BA8)
        org     $004B4C
        .word   $0022                   ; 004B4C read from here: ORI.B #$EC,-(A2)
        .word   $00EC                   ; 004B4E
        .word   $4A12                   ; 004B50 read from $004B4C on: TST.B (A2)
        move.l  a0, 10(a4)              ; 004B52
        move.l  a1, 14(a4)              ; 004B56
        clr.w   18(a4)                  ; 004B5A
        clr.w   20(a4)                  ; 004B5E
        clr.w   22(a4)                  ; 004B62
        move.b  32(a4), 33(a4)          ; 004B66
        move.l  #$00004B72, (a4)        ; 004B6C
        subq.b  #1, 33(a4)              ; 004B72
        bne.w   $004B92                 ; 004B76
        move.b  32(a4), 33(a4)          ; 004B7A
        movea.l 10(a4), a0              ; 004B80
        movea.l 14(a4), a1              ; 004B84
        bsr.w   $004BDA                 ; 004B88
        tst.l   $5924(a5)               ; 004B8C
        beq.s   $004B94                 ; 004B90
        rts                             ; 004B92
        clr.w   18(a4)                  ; 004B94
        clr.w   20(a4)                  ; 004B98
        clr.w   22(a4)                  ; 004B9C
        move.l  #$00004BA8, (a4)        ; 004BA0
        rts                             ; 004BA6
