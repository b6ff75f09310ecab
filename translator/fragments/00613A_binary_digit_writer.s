; D0.w as 16 binary digits (tiles $0F30 and $0F31) from the cell in D2.w
; rightwards, most significant bit first; D0.w comes back as it was
        org     $00613A
        swap    d2                      ; 00613A
        move.w  #15, d1                 ; 00613C
        move.w  #$0F30, d2              ; 006140
        rol.w   #1, d0                  ; 006144
        bcc.s   $00614C                 ; 006146
        move.w  #$0F31, d2              ; 006148
        move.l  d2, $3C0000.l           ; 00614C
        addi.l  #$00200000, d2          ; 006152
        dbra    d1, $006140             ; 006158
        rts                             ; 00615C
