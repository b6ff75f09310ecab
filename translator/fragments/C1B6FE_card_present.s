; D5 := 1 when a memory card is inserted and carries the format marks.
        org     $C1B6FC
        filler  2                       ; C1B6FC the fragment starts at C1B6FE
        moveq   #0, d5                  ; C1B6FE
        move.b  $380000.l, d0           ; C1B700 status port
        andi.b  #$30, d0                ; C1B706 card-detect bits
        beq.s   card                    ; C1B70A
        rts                             ; C1B70C
card:
        lea     $800000.l, a6           ; C1B70E
        lea     64(a6), a0              ; C1B714 format marks
        lea     $C1B6C4(pc), a1         ; C1B718
        moveq   #7, d7                  ; C1B71C
marks:
        move.w  (a0), d0                ; C1B71E
        cmp.b   (a1)+, d0               ; C1B720
        bne.s   $C1B70C                 ; C1B722
        addq.l  #4, a0                  ; C1B724
        dbra    d7, marks               ; C1B726
        move.w  16(a6), d0              ; C1B72A
        andi.w  #$FFF0, d0              ; C1B72E
        cmpi.b  #$20, d0                ; C1B732
        bne.s   $C1B70C                 ; C1B736
        tst.w   116(a6)                 ; C1B738
        beq.s   $C1B70C                 ; C1B73C
        moveq   #1, d5                  ; C1B73E
        rts                             ; C1B740
