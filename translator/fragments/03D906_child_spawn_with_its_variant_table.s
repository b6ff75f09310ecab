; the eight-word variant table read by the spawn below; child spawn with
; handler $03D932, the action word and the variant word at A1
        org     $03D906
        .word   $00B1                   ; 03D906 ori.l #$00B200B1, -77(a1,d0.w) when run
        .word   $00B2                   ; 03D908
        .word   $00B1                   ; 03D90A
        .word   $00B3                   ; 03D90C
        .word   $00B7                   ; 03D90E ori.l #$00B800B7, -71(a7,d0.w) when run
        .word   $00B8                   ; 03D910
        .word   $00B7                   ; 03D912
        .word   $00B9                   ; 03D914
        lea     $03D932(pc), a0         ; 03D916
        nop                             ; 03D91A
        move.w  112(a4), d2             ; 03D91C
        move.w  (a1), d3                ; 03D920
        move.w  #0, d5                  ; 03D922
        move.w  #0, d6                  ; 03D926
        jsr     $0001A7CA.l             ; 03D92A
        rts                             ; 03D930
