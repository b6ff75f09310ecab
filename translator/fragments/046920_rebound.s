; rebound: per-action record, the mirrored facing of the other record; waits
; on the table step for bit 6 of byte +212, then request $88, the speed record
; at $0469B6 with its sign from byte +300, variant from $0469B4; idle at the hold
        org     $046920
        jsr     $0001A980.l             ; 046920
        jsr     $0001166A.l             ; 046926
        eori.b  #1, 300(a4)             ; 04692C
        move.w  #$FFFF, 210(a4)         ; 046932
        move.l  #$0004693E, (a4)        ; 046938
        jsr     $0001AF72.l             ; 04693E
        beq.w   $045F3E                 ; 046944
        btst    #6, 212(a4)             ; 046948
        beq.w   $045F3E                 ; 04694E
        move.w  #$0088, d0              ; 046952
        jsr     $6AA8.w                 ; 046956
        eori.b  #1, 49(a4)              ; 04695A
        move.l  #$000469B4, 194(a4)     ; 046960
        move.l  #$000469B6, 198(a4)     ; 046968
        movea.l 198(a4), a0             ; 046970
        move.l  (a0), 80(a4)            ; 046974
        move.w  4(a0), 84(a4)           ; 046978
        btst    #0, 300(a4)             ; 04697E
        bne.w   $04698C                 ; 046984
        neg.l   80(a4)                  ; 046988
        movea.l 194(a4), a0             ; 04698C
        move.w  (a0), 114(a4)           ; 046990
        jsr     $00004D50.l             ; 046994
        move.l  #$000469A0, (a4)        ; 04699A
        jsr     $0001A88C.l             ; 0469A0
        tst.b   124(a4)                 ; 0469A6
        bpl.w   $045F3E                 ; 0469AA
        jmp     $0001AE0C.l             ; 0469AE
