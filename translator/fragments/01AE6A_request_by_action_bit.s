; request $84, or $85 when the action's bit is set in the table at $01AE92,
; then the handler $01AE86
        org     $01AE6A
        jsr     $013F16.l               ; 01AE6A bit-set test
        beq.w   $01AE78                 ; 01AE70
        move.w  #$0085, d2              ; 01AE74
        move.w  d2, d0                  ; 01AE78
        jsr     $006AA8.l               ; 01AE7A request
        move.l  #$0001AE86, (a4)        ; 01AE80
