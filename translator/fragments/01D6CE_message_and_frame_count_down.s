; Message print, then a frame count-down; when it runs out the scene step
; prints the message again, marks the second task count, waits 45 frames and
; then starts the task at $01D880.
        org     $01D6CE
        bsr.w   $01D874                 ; 01D6CE message
        subq.w  #1, 210(a4)             ; 01D6D2
        bpl.w   $01D700                 ; 01D6D6
        move.l  #$0001D6E2, $500(a5)    ; 01D6DA
        bsr.w   $01D874                 ; 01D6E2 message
        move.b  #2, $327F(a5)           ; 01D6E6
        move.w  #45, 210(a4)            ; 01D6EC
        move.l  #$0001D6FA, $500(a5)    ; 01D6F2
        subq.w  #1, 210(a4)             ; 01D6FA
        bmi.s   $01D702                 ; 01D6FE
        rts                             ; 01D700
        lea     $0001D880.l, a0         ; 01D702
        move.w  #$3500, d0              ; 01D708
        jsr     $002BB8.l               ; 01D70C task allocator
