; input bits 7 and 4 of the byte $5A41(A5): bit 7, bank 0 and the tag test at
; $00B590; bit 4, bank 0 and the load of the memory card into the banked
; window at $23C000 (32 longs of the header relocated by $0003C000, then
; long/word groups up to the end address), then bank 1
        org     $00B536
        tst.b   $5A41(a5)               ; 00B536
        bmi.s   $00B588                 ; 00B53A
        btst    #4, $5A41(a5)           ; 00B53C
        bne.s   $00B546                 ; 00B542
        rts                             ; 00B544
        move.w  #0, d0                  ; 00B546
        jsr     $2AF4.w                 ; 00B54A bank select
        lea     $23C000.l, a1           ; 00B54E
        lea     $800000.l, a0           ; 00B554 memory card
        move.l  (a0)+, (a1)+            ; 00B55A
        move.l  (a0)+, d2               ; 00B55C
        addi.l  #$0003C000, d2          ; 00B55E end address
        tst.l   (a1)+                   ; 00B564
        move.w  #$1F, d0                ; 00B566
        move.l  (a0)+, (a1)             ; 00B56A
        addi.l  #$0003C000, (a1)+       ; 00B56C
        dbra    d0, $00B56A            ; 00B572
        move.l  (a0)+, (a1)+            ; 00B576
        move.w  (a0)+, (a1)+            ; 00B578
        move.l  a1, d1                  ; 00B57A
        cmp.l   d2, d1                  ; 00B57C
        bls.s   $00B576                 ; 00B57E
        move.w  #1, d0                  ; 00B580
        jsr     $2AF4.w                 ; 00B584 bank select
        move.w  #0, d0                  ; 00B588
        jsr     $2AF4.w                 ; 00B58C bank select
