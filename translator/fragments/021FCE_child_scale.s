; Child that, once its parent's reaction byte is 3, counts 80 frames and then
; alternately shrinks and grows its horizontal scale.
        org     $021FCC
        filler  2                       ; 021FCC the fragment starts at 021FCE
        movea.l 132(a4), a0             ; 021FCE parent
        move.b  194(a0), 58(a4)         ; 021FD2
        cmpi.b  #3, 209(a0)             ; 021FD8
        bne.w   $021500                 ; 021FDE
        move.b  #$86, 58(a4)            ; 021FE2
        move.w  #$00FF, 194(a4)         ; 021FE8 scale level
        move.b  #1, 202(a4)             ; 021FEE repeat count
        move.w  #80, 210(a4)            ; 021FF4 countdown
        move.l  #$00022000, (a4)        ; 021FFA
        subq.w  #1, 210(a4)             ; 022000
        bpl.w   $021500                 ; 022004
        move.l  #$0002200E, (a4)        ; 022008
        bsr.w   $0220A2                 ; 02200E shrink step
        tst.w   d0                      ; 022012
        beq.w   $021500                 ; 022014
        ori.b   #1, 49(a4)              ; 022018
        move.l  #$0002203E, (a4)        ; 02201E
        subq.b  #1, 202(a4)             ; 022024
        bmi.s   $022038                 ; 022028
        movea.l 132(a4), a0             ; 02202A
        movea.l 132(a0), a0             ; 02202E grandparent
        tst.b   206(a0)                 ; 022032
        beq.s   $02203E                 ; 022036
        jmp     $002C2C.l               ; 022038 task free
        bsr.w   $02207A                 ; 02203E grow step
        tst.w   d0                      ; 022042
        beq.w   $021500                 ; 022044
        move.l  #$0002204E, (a4)        ; 022048
        bsr.w   $0220A2                 ; 02204E
        tst.w   d0                      ; 022052
        beq.w   $021500                 ; 022054
        andi.b  #$FE, 49(a4)            ; 022058
        move.l  #$00022064, (a4)        ; 02205E
        bsr.w   $02207A                 ; 022064
        tst.w   d0                      ; 022068
        beq.w   $021500                 ; 02206A
        move.l  #$0002200E, (a4)        ; 02206E
        bra.w   $02200E                 ; 022074
