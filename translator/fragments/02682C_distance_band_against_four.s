; distance band against four thresholds of the decision data
        org     $02682C
        btst    #1, 224(a4)            ; 02682C
        bne.w   $0268B8                ; 026832
        btst    #0, 224(a3)            ; 026836
        beq.s   $026846                ; 02683C
        move.l  #$1000, d7             ; 02683E
        addq.w  #1, d6                 ; 026844
        btst    #1, 224(a3)            ; 026846
        beq.s   $026860                ; 02684C
        move.b  227(a3), d0            ; 02684E
        andi.b  #$18, d0               ; 026852
        bne.s   $026860                ; 026856
        addi.l  #$2000, d7             ; 026858
        addq.w  #2, d6                 ; 02685E
        adda.l  d7, a0                 ; 026860
        moveq   #0, d0                 ; 026862
        move.w  $186(a4), d0           ; 026864
        lsl.w   #3, d0                 ; 026868
        adda.l  d0, a0                 ; 02686A
        move.w  $182(a3), d0           ; 02686C
        adda.w  d0, a0                 ; 026870
        move.w  24(a4), d1             ; 026872
        sub.w   24(a3), d1             ; 026876
        bpl.s   $02687E                ; 02687A
        neg.w   d1                     ; 02687C
        cmpi.w  #$FF, d1               ; 02687E
        bls.s   $026888                ; 026882
        move.w  #$FF, d1               ; 026884
        lea     $1000(a0), a6          ; 026888
        move.l  (a0), $6814(a5)        ; 02688C
        moveq   #0, d0                 ; 026890
        lea     $6814(a5), a0          ; 026892
        cmp.b   (a0)+, d1              ; 026896
        bls.s   $0268AE                ; 026898
        addq.w  #1, d0                 ; 02689A
        cmp.b   (a0)+, d1              ; 02689C
        bls.s   $0268AE                ; 02689E
        addq.w  #1, d0                 ; 0268A0
        cmp.b   (a0)+, d1              ; 0268A2
        bls.s   $0268AE                ; 0268A4
        addq.w  #1, d0                 ; 0268A6
        cmp.b   (a0), d1               ; 0268A8
        bls.s   $0268AE                ; 0268AA
        addq.w  #1, d0                 ; 0268AC
        move.b  d0, $172(a4)           ; 0268AE
        move.b  d6, $5AF1(a5)          ; 0268B2
        rts                            ; 0268B6
        addq.w  #4, d6                 ; 0268B8
        adda.w  #$4000, a0             ; 0268BA
        btst    #0, 224(a3)            ; 0268BE
        beq.s   $0268CA                ; 0268C4
        adda.w  #$2000, a0             ; 0268C6
        bra.s   $026860                ; 0268CA
