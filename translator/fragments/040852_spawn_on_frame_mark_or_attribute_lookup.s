; on the frame mark (cleared) a child object at $040910 with the variant in
; word +196; then, and on the frames without the mark, the attribute look-up
        org     $040852
        move.l  #$00040858, (a4)        ; 040852
        tst.b   125(a4)                 ; 040858 frame mark
        bpl.w   $04088E                 ; 04085C
        andi.b  #$7F, 125(a4)           ; 040860
        lea     $040910.l, a0           ; 040866 child handler
        move.w  44(a4), d1              ; 04086C
        addq.w  #8, d1                  ; 040870 display key + 8
        move.w  112(a4), d2             ; 040872 action
        move.w  196(a4), d3             ; 040876 variant
        move.w  #0, d5                  ; 04087A
        move.w  #0, d6                  ; 04087E
        jsr     $1A7CA.l                ; 040882 spawn
        move.l  #$0004088E, (a4)        ; 040888
        jsr     $12CB0.l                ; 04088E attribute look-up
