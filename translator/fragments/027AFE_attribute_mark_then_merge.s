; command slot with $40 in byte +125 of the attribute record, then the command
; merge at $0267BE with D0 = $00400000
        org     $027AFE
        move.l  #$00400000, d0          ; 027AFE
        movea.l 422(a4), a0             ; 027B04 attribute record
        move.b  #$40, 125(a0)           ; 027B08
        bra.w   $0267BE                 ; 027B0E command merge
