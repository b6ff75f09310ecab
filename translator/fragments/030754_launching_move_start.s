; launching special move: state code 0 resumes the kept handler; code 1
; copies byte +131 of A3 into +121 and starts the move at $02FD9C; otherwise
; state preparation, the button pick and request 258, attributes, the two
; speed forms by bit 0 of +228 and bit 4 of the pick, speeds turned by the
; facing, the animation restarted
        org     $030754
        jsr     $01AB70.l               ; 030754 state code
        bne.s   $030762                 ; 03075A
        jmp     $01AF1C.l               ; 03075C kept handler
        cmpi.w  #1, d0                  ; 030762
        beq.w   $035F00                 ; 030766
        jsr     $01A756.l               ; 03076A state preparation
        move.b  131(a3), 420(a4)        ; 030770 button pick
        move.w  #$0102, d0              ; 030776
        jsr     $6AA8.w                 ; 03077A request
        move.b  #3, 440(a4)             ; 03077E
        move.b  #8, 264(a4)             ; 030784
        move.b  #39, 239(a4)            ; 03078A attribute index
        jsr     $012CB0.l               ; 030790 attribute lookup
        move.w  #115, 246(a4)           ; 030796
        move.l  #$00018000, d0          ; 03079C
        move.l  #$00018000, d1          ; 0307A2
        move.l  #$00050000, 80(a4)      ; 0307A8 x speed
        move.l  #$00060000, 88(a4)      ; 0307B0 height speed
        move.l  #$00006D00, 92(a4)      ; 0307B8 gravity
        btst    #0, 228(a4)             ; 0307C0
        beq.w   $0307E4                 ; 0307C6
        move.w  #139, 246(a4)           ; 0307CA
        move.l  #$00040000, d0          ; 0307D0
        move.l  #$00070000, d1          ; 0307D6
        move.l  #$00080000, 88(a4)      ; 0307DC
        move.w  #135, 210(a4)           ; 0307E4
        move.w  #137, 212(a4)           ; 0307EA
        move.w  #138, $D6(a4)           ; 0307F0
        move.w  #139, 216(a4)           ; 0307F6
        move.w  #141, 194(a4)           ; 0307FC
        move.w  #142, 196(a4)           ; 030802
        move.w  #143, 198(a4)           ; 030808
        move.w  #144, 200(a4)           ; 03080E
        move.w  #145, 202(a4)           ; 030814
        move.w  #40, 204(a4)            ; 03081A
        btst    #4, 420(a4)             ; 030820
        bne.w   $030838                 ; 030826
        move.w  #140, 216(a4)           ; 03082A
        move.w  #80, 204(a4)            ; 030830
        exg     d0, d1                  ; 030836
        move.l  d0, 84(a4)              ; 030838
        btst    #0, 49(a4)              ; 03083C facing
        bne.w   $03084E                 ; 030842
        neg.l   80(a4)                  ; 030846
        neg.l   84(a4)                  ; 03084A
        move.w  210(a4), 114(a4)        ; 03084E
        move.w  #$FFFF, 120(a4)         ; 030854 restart
        jsr     $004D50.l               ; 03085A animation step
