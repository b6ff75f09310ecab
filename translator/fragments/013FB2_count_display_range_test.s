; hit-count display: below a count of 2 the count is taken off (branch on carry to $013FE4);
; otherwise the count display is switched on before the compare with the count last printed
        org     $013FB2
        .word   $0050                  ; 013FB2 ori.w #$0C2C,(a0) when entered here
        cmpi.b  #2, 432(a4)            ; 013FB4
        bcs.w   $013FE4                ; 013FBA
        ori.b   #$20, 228(a4)          ; 013FBE
