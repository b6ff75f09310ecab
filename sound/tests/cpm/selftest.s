; A small CP/M-style program for the Z80 core: it works a few results out
; with ordinary and undocumented instructions and prints them through BDOS
; (function 2: character in E, function 9: string at DE ending in '$'),
; then returns to the warm-boot address 0.
        .text
        .org    0
start:
        ld      sp, stack
        ld      de, banner
        call    print

; 1 + 2 + ... + 100 in HL with a DJNZ loop: 5050 = 13BA
        ld      hl, 0
        ld      de, 0
        ld      b, 100
sum:    inc     e
        add     hl, de
        djnz    sum
        call    hex16
        call    space

; BCD: 15 + 27 = 42, then 42 - 19 = 23
        ld      a, 0x15
        add     a, 0x27
        daa
        call    hex8
        sub     0x19
        daa
        call    hex8
        call    space

; undocumented: IXH/IXL arithmetic and SLL
        ld      ix, 0x1234
        ld      a, ixh
        add     a, ixl          ; 12 + 34 = 46
        sll     a               ; 46 << 1 | 1 = 8D
        call    hex8
        call    space

; alternate registers: EX AF,AF' and EXX keep values apart
        ld      a, 0x5A
        ex      af, af'
        ld      a, 0xA5
        ex      af, af'          ; A = 5A again
        ld      bc, 0x1111
        exx
        ld      bc, 0x2222
        exx                     ; BC = 1111 again
        add     a, c            ; 5A + 11 = 6B
        call    hex8
        call    space

; block copy and an indexed read-modify-write
        ld      hl, word
        ld      de, buffer
        ld      bc, 6
        ldir                    ; copies "dunvel"
        ld      ix, buffer
        res     5, (ix+0)       ; upper-case the first letter
        ld      de, buffer
        call    print

; CPIR search: position of 'v' in "dunvel" -> BC left = 2
        ld      hl, word
        ld      bc, 6
        ld      a, 'v'
        cpir
        ld      a, c
        call    space
        call    hex8

        ld      de, crlf
        call    print
        jp      0

; --- output helpers ---------------------------------------------------------
print:  ld      c, 9
        jp      5

space:  push    af
        ld      e, ' '
        ld      c, 2
        call    5
        pop     af
        ret

hex16:  ld      a, h
        call    hex8
        ld      a, l
hex8:   push    af
        rrca
        rrca
        rrca
        rrca
        call    nibble
        pop     af
        push    af
        call    nibble
        pop     af
        ret

nibble: and     0x0F
        add     a, 0x90         ; the DAA trick: 0-9 -> '0'-'9', A-F -> 'A'-'F'
        daa
        adc     a, 0x40
        daa
        ld      e, a
        ld      c, 2
        jp      5

banner: .ascii  "Z80 self-test: $"
word:   .ascii  "dunvel"
crlf:   .ascii  "\r\n$"
buffer: .ascii  "......$"
        .ds     64
stack:
