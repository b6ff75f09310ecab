; sprite position list writer loop: for each long of the list the two words
; go to the sprite's tile map at the ring position (base + ring offset), while
; the sprite number stays within the record's count; the ring offset steps by
; $40 and wraps within $07C0
        org     $00786A
        move.w  $605C(a5), d3           ; 00786A
        add.w   $605E(a5), d3           ; 00786E
        move.w  $605E(a5), d2           ; 007872
        lsr.w   #6, d2                  ; 007876
        addq.w  #1, d2                  ; 007878
        cmp.w   120(a4), d2             ; 00787A
        bhi.s   $00789E                 ; 00787E no such sprite
        move.w  d3, d2                  ; 007880
        swap    d3                      ; 007882
        clr.w   d4                      ; 007884
        move.w  (a0), d3                ; 007886
        move.l  d3, $3C0000.l           ; 007888
        add.l   d5, d3                  ; 00788E
        nop                             ; 007890
        move.w  2(a0), d3               ; 007892
        move.l  d3, $3C0000.l           ; 007896
        nop                             ; 00789C
        addq.l  #4, a0                  ; 00789E
        addi.w  #$40, $605E(a5)         ; 0078A0
        andi.w  #$7C0, $605E(a5)        ; 0078A6
        dbra    d6, $00786A             ; 0078AC
        rts                             ; 0078B0
