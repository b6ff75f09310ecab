; scene set-up: raster line register cleared, auxiliary task 1 with handler
; $058388, two tasks whose parent is the frame record, then the scene handler
; $057B9A, which moves on to $057BAC once the reaction byte is set
        org     $057B50
        move.w  #0, $3C0006.l           ; 057B50 its last word reads from $057B56 as ORI.B #1,D6 with the next
        moveq   #1, d0                  ; 057B58
        lea     $058388(pc), a0         ; 057B5A
        jsr     $6B08.w                 ; 057B5E auxiliary task start
        lea     $0582F6.l, a0           ; 057B62
        move.w  #$3500, d0              ; 057B68
        jsr     $2BB8.l                 ; 057B6C task allocator
        move.l  #$00108500, 132(a1)     ; 057B72
        lea     $057BB6.l, a0           ; 057B7A
        move.w  #$3500, d0              ; 057B80
        jsr     $2BB8.l                 ; 057B84 task allocator
        move.l  #$00108500, 132(a1)     ; 057B8A
        move.l  #$00057B9A, $500(a5)    ; 057B92
        tst.b   209(a4)                 ; 057B9A
        beq.w   $057BAA                 ; 057B9E
        move.l  #$00057BAC, $500(a5)    ; 057BA2
        rts                             ; 057BAA
        move.l  #$0001B89E, $500(a5)    ; 057BAC
        rts                             ; 057BB4
