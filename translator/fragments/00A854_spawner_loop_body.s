; spawner loop body: the record at A1 from the next list byte and x word, then
; the next task with the handler $00A9B4
        org     $00A854
        move.b  (a2)+, d0               ; 00A854 list byte
        move.b  d0, 202(a1)             ; 00A856
        addi.w  #9, d0                  ; 00A85A
        move.w  d0, 114(a1)             ; 00A85E action variant
        move.w  0(a3,d1.w), 24(a1)      ; 00A862 x word
        move.w  #$007A, 28(a1)          ; 00A868 y word
        movem.l d1/d5-d7/a2-a3, -(a7)   ; 00A86E
        lea     $00A9B4(pc), a0         ; 00A872 handler of the new task
        nop                             ; 00A876
        move.w  #$E000, d0              ; 00A878 priority
        jsr     $002BB8.l               ; 00A87C task allocator
