; waiting loop body: system ROM colour request into palette 15 and the backdrop, then the mode routine
        org     $000930
        jmp     $C00444.l               ; 000930
        move.b  $0010FEEB.l, d0         ; 000936
        andi.b  #$F0, d0                ; 00093C
        bne.s   $000930                 ; 000940
        btst    #0, $0010FDAD.l         ; 000942
        bne.s   $000930                 ; 00094A
        tst.w   $0010FCE6.l             ; 00094C
        beq.s   $000974                 ; 000952
        movea.l $0010FCE8.l, a0         ; 000954
        lea     $004001E2.l, a1         ; 00095A
        moveq   #4, d6                  ; 000960
        move.w  (a0)+, (a1)+            ; 000962
        dbra    d6, $000962             ; 000964
        move.w  (a0), $00401FFE.l       ; 000968
        clr.w   $0010FCE6.l             ; 00096E
        move.w  $0010FCD8.l, d0         ; 000974
        lsl.w   #2, d0                  ; 00097A
        movea.l $000986(pc,d0.w), a0    ; 00097C
        jsr     (a0)                    ; 000980
        bra.w   $0008FC                 ; 000982
