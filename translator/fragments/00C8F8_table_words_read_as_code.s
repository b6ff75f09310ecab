; table words read as code: byte ORs through A2 and A6 (both advancing), a
; word OR at A0 and a word addition from a PC-relative table into D2, then a
; branch to an odd address or the product call
        org     $00C8F8
        ori.b   #$20, (a2)+             ; 00C8F8
        ori.b   #$30, (a6)+             ; 00C8FC
        ori.b   #$28, (a2)+             ; 00C900
        ori.w   #$0018, (a0)            ; 00C904
        .word   $D47B, $0020            ; 00C908 add.w $00C92C(pc,d0.w),d2
        .word   $6617                   ; 00C90C bne.s $00C925
        jsr     $002DF4.l               ; 00C90E product
