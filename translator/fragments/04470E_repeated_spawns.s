; passes of spawn ($044792), animation +212 and press counting, each ended
; at the hold with the opponent signalled and the contact test; +52 passes;
; then the variant +$D6 and at its hold the shared end
        org     $04470E
        lea     $044792.l, a0           ; 04470E
        move.w  44(a4), d1              ; 044714
        addq.w  #8, d1                  ; 044718
        move.w  112(a4), d2             ; 04471A
        move.w  194(a4), d3             ; 04471E
        move.w  #0, d5                  ; 044722
        move.w  #0, d6                  ; 044726
        jsr     $0001A7CA.l             ; 04472A
        move.w  212(a4), 114(a4)        ; 044730
        move.w  #$FFFF, 120(a4)         ; 044736
        jsr     $4D50.l                 ; 04473C
        move.l  #$00044748, (a4)        ; 044742
        jsr     $0001AC24.l             ; 044748
        tst.b   124(a4)                 ; 04474E
        bpl.w   $043424                 ; 044752
        movea.l 182(a4), a0             ; 044756
        ori.b   #$80, 209(a0)           ; 04475A
        jsr     $0001AC32.l             ; 044760
        subq.w  #1, 52(a4)              ; 044766
        bne.s   $04470E                 ; 04476A
        move.w  $D6(a4), 114(a4)        ; 04476C
        jsr     $4D50.l                 ; 044772
        move.l  #$0004477E, (a4)        ; 044778
        tst.b   124(a4)                 ; 04477E
        bpl.w   $043424                 ; 044782
        move.b  #1, 164(a4)             ; 044786
        jmp     $0001AE0C.l             ; 04478C
