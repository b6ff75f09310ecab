; bob step: the height is the resting height (word +194) plus entry
; ((count / 2) mod 24) of the table at $05E844, then animation and display
        org     $05E81E
        addq.w  #1, $D6(a4)             ; 05E81E
        move.w  194(a4), 28(a4)         ; 05E822
        moveq   #0, d0                  ; 05E828
        move.w  $D6(a4), d0             ; 05E82A
        lsr.w   #1, d0                  ; 05E82E
        divu.w  #24, d0                 ; 05E830
        swap    d0                      ; 05E834
        add.w   d0, d0                  ; 05E836
        move.w  $05E844(pc,d0.w), d0    ; 05E838
        add.w   d0, 28(a4)              ; 05E83C
        bra.w   $05DDEE                 ; 05E840
