; after the on-screen test: the speed's sign from the facing, variant +210
; restarted; handler $03293A waits for the hold
        org     $03290C
        .word   $005C                   ; 03290C last word of the instruction before: ori.w #$4EB9,(a4)+ from here
        jsr     $000129B0.l             ; 03290E
        btst    #0, 49(a4)              ; 032914
        bne.w   $032922                 ; 03291A
        neg.l   80(a4)                  ; 03291E
        move.w  210(a4), 114(a4)        ; 032922
        move.w  #$FFFF, 120(a4)         ; 032928
        jsr     $00004D50.l             ; 03292E
        move.l  #$0003293A, (a4)        ; 032934
